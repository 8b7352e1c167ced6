/*
 * Matches a JSON object's keys with the fields that Describe lists, and converts single values to
 * the engine's types. Take notes each key it finds during Describe; RejectUnknownKeys runs
 * afterwards and fails on a key that was not taken.
 */
#include "engine/assets/fields.h"

#include <algorithm>

namespace engine {

std::optional<FieldValue> Fields::Take(std::string_view key) {
    std::optional<FieldValue> value = _object->Member(key);
    if (value) _taken.emplace_back(key);
    return value;
}

void Fields::RejectUnknownKeys() const {
    for (const std::string_view key : _object->Keys()) {
        if (std::ranges::find(_taken, key) == _taken.end())
            _object->Member(key)->Fail("there is no such field");
    }
}

void ReadField(const FieldValue& value, bool& field) {
    field = value.AsBool();
}

void ReadField(const FieldValue& value, std::string& field) {
    field = value.AsText();
}

void ReadField(const FieldValue& value, Vec2& field) {
    std::array<float, 2> numbers{};
    // The array overload demands exactly two elements, so [3] fails, while a bare 3 gives (3, 3).
    value.IsNumber() ? numbers.fill(static_cast<float>(value.AsNumber())) : ReadField(value, numbers);
    field = {numbers[0], numbers[1]};
}

void ReadField(const FieldValue& value, Insets& field) {
    std::array<float, 4> numbers{};
    value.IsNumber() ? numbers.fill(static_cast<float>(value.AsNumber())) : ReadField(value, numbers);
    field = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadField(const FieldValue& value, Color& field) {
    if (value.IsArray()) {
        ReadField(value[0], field);
        // Replaces whatever alpha the text gave, so it must come second.
        ReadField(value[1], field.a);
        return;
    }
    const std::optional<Color> color = Color::Parse(value.AsText());
    if (!color) value.Fail('"' + value.AsText() + "\" is not a colour");
    field = *color;
}

void ReadField(const FieldValue& value, Picture& field) {
    // Null is tested first, because AsText would throw on it.
    const bool none = value.IsNull() || value.AsText().empty();
    field = none ? Picture() : Picture::Load(value.AsText(), value.Context().source);
}

}  // namespace engine

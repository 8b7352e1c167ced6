#pragma once

#include <any>
#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/field_value.h"
#include "engine/assets/picture.h"
#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace engine {

class Fields;

/// A type that lists its designer-set fields:
///
///     void Describe(engine::Fields& fields) { fields("title", title)("levels", levels); }
template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

/// For each object of a copied subtree, its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// The visitor of `Describe`. The one list reads the fields from a file (a key that is left out keeps
/// its default, an unknown key is an error) and carries them over when a node is copied.
/// A further type becomes readable through an overload of `ReadField` beside it.
class Fields {
public:
    template <class T>
    Fields& operator()(std::string_view key, T& field) {
        switch (_mode) {
            case Mode::Read:
                if (const auto value = Take(key)) ReadField(*value, field);
                break;
            case Mode::Capture: _captured.emplace_back(field); break;
            case Mode::Restore: field = std::any_cast<T>(std::move(_captured[_next++])); [[fallthrough]];
            case Mode::Remap: Remap(field); break;
        }
        return *this;
    }

    template <class T>
    static void Read(const FieldValue& object, T& target) {
        Fields fields(Mode::Read);
        fields._object = &object;
        target.Describe(fields);
        fields.RejectUnknownKeys();
    }

    /// References to objects in `copies` go to their copies.
    template <class T>
    static void Copy(T& from, T& to, const CopyMap& copies) {
        Fields fields(Mode::Capture);
        from.Describe(fields);
        fields._mode = Mode::Restore;
        fields._copies = &copies;
        to.Describe(fields);
    }

private:
    enum class Mode { Read, Capture, Restore, Remap };

    explicit Fields(Mode mode) : _mode(mode) {}
    std::optional<FieldValue> Take(std::string_view key);
    void RejectUnknownKeys() const;

    template <class T>
    void Remap(Handle<T>& handle) {
        if (const auto copy = _copies->find(handle.Get()); copy != _copies->end()) {
            handle = static_cast<T*>(copy->second);
        }
    }

    template <class T>
    void Remap([[maybe_unused]] T& field) {
        if constexpr (Described<T>) {
            Fields nested(Mode::Remap);
            nested._copies = _copies;
            field.Describe(nested);
        } else if constexpr (requires {
                                 requires std::is_class_v<typename T::value_type>;
                                 field.data();
                             }) {
            for (auto& element : field) Remap(element);
        }
    }

    Mode _mode;
    const FieldValue* _object = nullptr;
    std::vector<std::string> _taken;
    std::vector<std::any> _captured;
    size_t _next = 0;
    const CopyMap* _copies = nullptr;
};

void ReadField(const FieldValue& value, bool& field);
void ReadField(const FieldValue& value, std::string& field);
/// [x, y], or one number for both.
void ReadField(const FieldValue& value, Vec2& field);
/// [left, top, right, bottom], or one number for all.
void ReadField(const FieldValue& value, Insets& field);
/// "#RRGGBB" or "#RRGGBBAA", or [such a text, alpha].
void ReadField(const FieldValue& value, Color& field);
/// The picture's name; "" or null for none.
void ReadField(const FieldValue& value, Picture& field);

template <std::integral T>
void ReadField(const FieldValue& value, T& field) {
    if (!std::in_range<T>(value.AsInteger())) value.Fail("the number is out of range");
    field = static_cast<T>(value.AsInteger());
}

template <std::floating_point T>
void ReadField(const FieldValue& value, T& field) {
    field = static_cast<T>(value.AsNumber());
}

template <class T>
    requires std::is_enum_v<T>
void ReadField(const FieldValue& value, T& field) {
    const std::optional<T> member = ParseEnum<T>(value.AsText());
    if (!member) value.Fail("unknown name \"" + value.AsText() + '"');
    field = *member;
}

/// An object, or the path of a file that holds one.
template <Described T>
void ReadField(const FieldValue& value, T& field) {
    if (value.IsText()) {
        value.ReadNamedFile([&field](const FieldValue& content) { Fields::Read(content, field); });
    } else {
        Fields::Read(value, field);
    }
}

template <class T>
void ReadField(const FieldValue& value, std::vector<T>& field) {
    field.clear();
    for (size_t index = 0; index < value.Size(); ++index) {
        T element{};
        ReadField(value[index], element);
        field.push_back(std::move(element));
    }
}

template <class T, size_t COUNT>
void ReadField(const FieldValue& value, std::array<T, COUNT>& field) {
    if (value.Size() != COUNT) value.Fail("expected " + std::to_string(COUNT) + " elements");
    for (size_t index = 0; index < COUNT; ++index) ReadField(value[index], field[index]);
}

template <class T, class Less>
void ReadField(const FieldValue& value, std::map<std::string, T, Less>& field) {
    field.clear();
    for (const std::string_view key : value.Keys()) {
        if (const auto member = value.Member(key)) ReadField(*member, field[std::string(key)]);
    }
}

template <class T>
void ReadField(const FieldValue& value, std::optional<T>& field) {
    field.reset();
    if (!value.IsNull()) ReadField(value, field.emplace());
}

template <class T>
void ReadField(const FieldValue& value, std::shared_ptr<T>& field) {
    field.reset();
    if (value.IsNull()) return;
    auto content = std::make_shared<std::remove_const_t<T>>();
    ReadField(value, *content);
    field = std::move(content);
}

/// The configuration asset "<path>.json"; null when it is missing or, logged as an error, wrong.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path, const AssetSourcePtr& source = BuiltInAssets()) {
    auto asset = std::make_shared<T>();
    const bool read = ReadAssetFile(path, source, [&](const FieldValue& value) { ReadField(value, *asset); });
    return read ? asset : nullptr;
}

}  // namespace engine

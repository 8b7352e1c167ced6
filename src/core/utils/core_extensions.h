#pragma once

// The framework's shorthands on numbers, texts, vectors, colours and nodes. Those on lists and maps are
// in collections/core_collections.h.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/utils/enum_utils.h"
#include "core/utils/vector_ext.h"
#include "engine/base/color.h"

namespace Sorbel {

struct DuoInt {
    int firstValue = 0;
    int secondValue = 0;
};

struct DuoFloat {
    float firstValue = 0;
    float secondValue = 0;
};

namespace ExtendedRandom {

inline bool TrueFalse() {
    return engine::Global<engine::Random>().Range(0, 2) == 0;
}
/// Without the second value.
inline int Range(DuoInt range) {
    return engine::Global<engine::Random>().Range(range.firstValue, range.secondValue);
}
inline float Range(DuoFloat range) {
    return engine::Global<engine::Random>().Range(range.firstValue, range.secondValue);
}

}  // namespace ExtendedRandom

namespace CoreExtensions {

/// The members that ObjectToString lists, as flags: an instance's (4), public (16) or not (32).
constexpr int PUBLIC_BINDING_FLAGS = 52;
constexpr std::string_view FIELD_SPACE = "    ";
constexpr int MAX_DEPTH = 3;

/// 1 or -1; the larger `value` is, the likelier -1.
template <class Number>
Number SetRandomSign(Number value) {
    return engine::Global<engine::Random>().Value() * static_cast<double>(value) < 0.5 ? 1 : -1;
}

/// "HelloWorld" becomes "Hello World".
std::string AddSpaces(const std::string& text);
std::string FindStringInsideBrackets(const std::string& text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

template <class Enum>
    requires std::is_enum_v<Enum>
Enum ToEnum(std::string_view text, bool ignoreCase, Enum defaultValue) {
    for (const Enum value : EnumUtils::GetValues<Enum>()) {
        const std::string_view name = engine::EnumName(value);
        if (ignoreCase ? EqualsIgnoringCase(name, text) : name == text) return value;
    }
    return defaultValue;
}

/// A dump for debugging of an object in its JSON form, nested objects down to MAX_DEPTH.
std::string ObjectToString(std::string_view typeName, const nlohmann::ordered_json& object);

// clang-format off
template <class Vector> Vector AddFloat(Vector v, float value) { return v + value; }
template <class Vector> Vector AddToX(Vector v, float value) { v.x += value; return v; }
template <class Vector> Vector AddToY(Vector v, float value) { v.y += value; return v; }
template <class Vector> Vector AddToZ(Vector v, float value) { v.z += value; return v; }
template <class Vector> Vector MultX(Vector v, float value) { v.x *= value; return v; }
template <class Vector> Vector MultY(Vector v, float value) { v.y *= value; return v; }
template <class Vector> Vector MultZ(Vector v, float value) { v.z *= value; return v; }
template <class Vector> Vector SetX(Vector v, float value) { v.x = value; return v; }
template <class Vector> Vector SetY(Vector v, float value) { v.y = value; return v; }
template <class Vector> Vector SetZ(Vector v, float value) { v.z = value; return v; }
template <class Vector> Vector SetAll(Vector /*v*/, float value) { return Vector(value); }
inline engine::Vec2 ToVector2(float value) { return engine::Vec2(value); }
inline glm::vec3 ToVector3(float value) { return glm::vec3(value); }
using Vector2Ext::ToVector3;

/// An int counts from 0 to 255; a byte, like a float, is the alpha itself.
inline engine::Color SetAlpha(engine::Color color, float a) { return color.WithAlpha(a); }
inline engine::Color SetAlpha(engine::Color color, int a) { return color.WithAlpha(static_cast<float>(a) / 255); }
inline engine::Color SetAlpha(engine::Color color, std::uint8_t a) { return color.WithAlpha(a); }
// clang-format on

/// "#RRGGBB", each part rounded down.
std::string ToHex(engine::Color color);

engine::Vec2 ToWorldPosition(engine::Vec2 screenPoint);
/// On the ground plane, x and z.
glm::vec3 GetRandomPositionAroundObject(glm::vec3 position, float minRadius, float maxRadius);
inline glm::vec3 GetRandomPositionAroundObject(glm::vec3 position, float radius) {
    return GetRandomPositionAroundObject(position, 0, radius);
}

void FlipX(engine::Node& node, bool flip);
void FlipY(engine::Node& node, bool flip);
void SetScaleX(engine::Node& node, float x);
engine::Node* TryGetChild(const engine::Node& node, int index);
engine::Node& ResetLocal(engine::Node& node);
engine::Node& ResetGlobal(engine::Node& node);

template <class T>
T& GetOrSetComponent(engine::Node& node) {
    return node.GetOrAdd<T>();
}

}  // namespace CoreExtensions
}  // namespace Sorbel

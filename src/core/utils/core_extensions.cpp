/*
 * Builds strings from texts, JSON values and colours, and changes the transforms of nodes. The
 * text and colour functions return new values, while the flip, scale and reset functions write to
 * the node they are given. ObjectToString puts a heading over the lines that GetFields gathers by
 * calling itself for nested values.
 */
#include "core/utils/core_extensions.h"

#include <cctype>
#include <regex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/draw/camera.h"

using engine::Node;

namespace Sorbel::CoreExtensions {
namespace {

// With MAX_DEPTH at 3, depths 0, 1 and 2 are listed. An object or array met at depth 2 gives only
// its key, which also bounds the recursion.
std::string GetFields(const nlohmann::ordered_json& object, int depth) {
    std::string text;
    for (const auto& item : object.items()) {
        const auto& value = item.value();
        for (int level = 0; level < depth; ++level) text += FIELD_SPACE;
        text += (object.is_array() ? "Element " : "") + item.key();
        if (value.is_structured()) {
            text += '\n' + (depth + 1 < MAX_DEPTH ? GetFields(value, depth + 1) : "");
        } else {
            // A string is taken out as it is, because dump() would add quotes and escapes.
            text += " - " + (value.is_null()     ? "NULL"
                             : value.is_string() ? value.get<std::string>()
                                                 : value.dump());
            text += '\n';
        }
    }
    return text;
}

}  // namespace

std::string AddSpaces(const std::string& text) {
    // The optional blank belongs to the match, so "Hello World" keeps its single space.
    return std::regex_replace(text, std::regex("([a-z]) ?([A-Z])"), "$1 $2");
}

std::string FindStringInsideBrackets(const std::string& text) {
    std::smatch match;
    return std::regex_search(text, match, std::regex(R"(\[([^)]*)\])")) ? match.str(1) : "";
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Taking unsigned char matters: tolower is undefined for the negative values that a plain char
    // may hold.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string ObjectToString(std::string_view typeName, const nlohmann::ordered_json& object) {
    return fmt::format("<b>{}</b>\n\nVariables:\n{}", typeName, GetFields(object, 0));
}

std::string ToHex(engine::Color color) {
    // Clamping keeps each part within two digits: 0.5 gives 127.5, cut to 127 and printed as 7F.
    const auto byte = [](float part) { return static_cast<int>(engine::Clamp01(part) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

engine::Vec2 ToWorldPosition(engine::Vec2 screenPoint) {
    return engine::ScreenToWorld(screenPoint);
}

glm::vec3 GetRandomPositionAroundObject(glm::vec3 position, float minRadius, float maxRadius) {
    const float distance = ExtendedRandom::Range(DuoFloat{minRadius, maxRadius});
    const auto radians = static_cast<float>(ExtendedRandom::Range(DuoInt{0, 360}));
    return position + distance * glm::vec3(std::cos(radians), 0, std::sin(radians));
}

void FlipX(Node& node, bool flip) {
    // The sign is set, not toggled: a scale of -2 stays -2 with `flip` and becomes 2 without it.
    SetScaleX(node, std::copysign(node.LocalScale().x, flip ? -1.f : 1.f));
}

void FlipY(Node& node, bool flip) {
    node.SetLocalScale(SetY(node.LocalScale(), std::copysign(node.LocalScale().y, flip ? -1.f : 1.f)));
}

void SetScaleX(Node& node, float x) {
    node.SetLocalScale(SetX(node.LocalScale(), x));
}

Node* TryGetChild(const Node& node, int index) {
    return index >= 0 && index < node.ChildCount() ? &node.Child(index) : nullptr;
}

Node& ResetLocal(Node& node) {
    node.SetLocalPosition({0, 0});
    node.SetRotation(0);
    node.SetLocalScale(1);
    return node;
}

Node& ResetGlobal(Node& node) {
    node.SetPosition({0, 0});
    Vector2Ext::SetWorldRotation(node, 0);
    // The scale is still the local one, so a parent's scale goes on applying.
    node.SetLocalScale(1);
    return node;
}

}  // namespace Sorbel::CoreExtensions

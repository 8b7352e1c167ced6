#pragma once

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/node.h"

/// Angles are in degrees unless a name says otherwise.
namespace Vector2Ext {

using engine::Vec2;

inline constexpr Vec2 mid{0.5f, 0.5f};
/// A vector no longer than this has no direction.
constexpr float ZERO_LENGTH = 0.00001f;

inline float Distance(Vec2 from, Vec2 to) {
    return glm::distance(from, to);
}
inline float SqrDistance(Vec2 from, Vec2 to) {
    return glm::dot(to - from, to - from);
}
/// Clockwise from straight up.
inline float AngleY(Vec2 from, Vec2 to) {
    return Distance(from, to) > ZERO_LENGTH ? glm::degrees(std::atan2(to.x - from.x, to.y - from.y)) : 0;
}
inline glm::vec3 ToVector3(Vec2 v, float z = 0) {
    return {v, z};
}
inline Vec2 Vector2FromAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}
inline Vec2 ForAngle(float angle) {
    return Vector2FromAngle(glm::radians(angle));
}
/// Stops at the two ends.
inline Vec2 Lerp(Vec2 start, Vec2 end, float time) {
    return engine::Lerp(start, end, engine::Clamp01(time));
}
/// Exactly `to` when that is within reach.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = Distance(from, to);
    return distance <= maxDistance ? to : Lerp(from, to, maxDistance / distance);
}

/// Moves the node within its parent; true when it has arrived.
inline bool StepTowards(engine::Node& node, Vec2 goal, float maxDistance) {
    const Vec2 next = MoveTowards(node.LocalPosition(), goal, maxDistance);
    node.SetLocalPosition(next);
    return next == goal;
}

/// The node's angle in the world, counter-clockwise.
inline float WorldRotation(const engine::Node* node) {
    return node ? node->Rotation() + WorldRotation(node->Parent()) : 0;
}
inline void SetWorldRotation(engine::Node& node, float angle) {
    node.SetRotation(angle - WorldRotation(node.Parent()));
}
/// Points the node's x axis along `direction`.
inline void RotateWithVector2(engine::Node& node, Vec2 direction) {
    const bool hasDirection = glm::length(direction) > ZERO_LENGTH;
    SetWorldRotation(node, hasDirection ? glm::degrees(std::atan2(direction.y, direction.x)) : 0);
}

}  // namespace Vector2Ext

namespace Vector3Ext {

inline float Distance(glm::vec3 from, glm::vec3 to) {
    return glm::distance(from, to);
}
inline float SqrDistance(glm::vec3 from, glm::vec3 to) {
    return glm::dot(to - from, to - from);
}
/// The heading about the y axis: 0 towards +z, 90 towards +x.
inline float AngleY(glm::vec3 from, glm::vec3 to) {
    return Vector2Ext::AngleY({from.x, from.z}, {to.x, to.z});
}
inline glm::vec3 Add(glm::vec3 v, engine::Vec2 w) {
    return v + glm::vec3(w, 0);
}

}  // namespace Vector3Ext

namespace Vector4Ext {

inline glm::vec3 ToXYZ(glm::vec4 v) {
    return {v.x, v.y, v.z};
}

}  // namespace Vector4Ext

/*
 * Builds tweens that carry a node along a curve or straight up and down. The points in between are
 * fixed from the node's place at the call, not when the tween plays.
 */
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/shortcuts.h"

/// Moves along a smooth arc from the node's place in the world, through points above the straight way.
namespace JumpTweenExt {

using engine::Vec2;

inline engine::Tween DOJump3D(engine::Node& node, Vec2 target, float duration, Vec2 midPointOffset) {
    // From (0,0) to (100,0) with an offset of (0,50) the curve goes through (50,50).
    const Vec2 top = (node.Position() + target) / 2.f + midPointOffset;
    return engine::tween::Path(node, {top, target}, duration, engine::tween::PathType::CatmullRom);
}

inline engine::Tween DOJump3D(engine::Node& node, Vec2 target, float jumpPower, float duration) {
    return DOJump3D(node, target, duration, Vec2(0, jumpPower));
}

inline engine::Tween DOJump3D(engine::Node& node, Vec2 target, float duration, Vec2 midPointOffset1,
                              Vec2 midPointOffset2) {
    // From (0,0) to (90,0) the two inner points are (30,0) and (60,0) before their offsets.
    const Vec2 third = (target - node.Position()) / 3.f;
    return engine::tween::Path(
        node, {node.Position() + third + midPointOffset1, target - third + midPointOffset2, target}, duration,
        engine::tween::PathType::CatmullRom);
}

/// Starts at `from`, wherever the node was.
inline engine::Tween DOJump2D(engine::Node& node, Vec2 from, Vec2 target, float duration,
                              Vec2 midPointOffset) {
    // Must come first, because DOJump3D reads the node's place to find the middle point.
    node.SetPosition(from);
    return DOJump3D(node, target, duration, midPointOffset);
}

inline engine::Tween DOMoveByY(engine::Node& node, float y, float duration) {
    // `y` is a distance: from 20, a `y` of 5 ends at 25.
    return engine::tween::MoveY(node, node.Position().y + y, duration);
}

}  // namespace JumpTweenExt

/*
 * Turns pointer events into a single replaceable scale tween: a press shrinks the node, while a
 * release or a leaving pointer restores it.
 */
#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Shrinks its node while the Button on it is pressed.
class TweenButtonUI : public engine::Component, public engine::PointerHandler {
public:
    void ReleaseAnimationTween() const { _animationTween.Kill(); }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { ScaleBy(1); }
    void OnPointerExit(const engine::PointerEvent& /*event*/) override { ScaleBy(1); }

private:
    void OnCreate() override;
    void OnDisable() override { ReleaseAnimationTween(); }
    void ScaleBy(float factor);

    engine::Tween _animationTween;
    // The size that factors multiply; OnCreate replaces the 1 with the node's own scale.
    engine::Vec2 _scale{1};
};

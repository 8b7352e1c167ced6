#pragma once

// Transitions of the CanvasGroup on their own node. Without one they do nothing.

#include "core/transitions/ui_transition.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace Kavrin::UITransitionScene {

class UITransitionCanvasFade : public UITransition {
public:
    void Show() override;
    void Hide() override;
};

/// An iris: the mask closes to show and opens to hide.
class UITransitionCanvasScale : public UITransition {
public:
    engine::Handle<engine::Node> mask;
    engine::Handle<engine::Node> childMask;
    float maskScaleRatio = 10;

    void Show() override;
    void Hide() override;
    engine::Tween ScaleDownMask(engine::Action onComplete);
    engine::Tween ScaleUpMask(engine::Action onComplete);

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    engine::Tween ScaleMask(float from, float to, float seconds);

    engine::Vec2 _initSize{0};
};

}  // namespace Kavrin::UITransitionScene

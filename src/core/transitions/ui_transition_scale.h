#pragma once

#include "core/transitions/ui_transition.h"
#include "engine/base/math.h"

/// Grows its node from nothing and shrinks it away again.
class UITransitionScale : public UITransition {
public:
    /// Eases the hiding when UseCustomCurve is set.
    engine::Curve AnimationCurve;
    bool UseCustomCurve = false;

    void Show() override;
    void Hide() override;
    /// Hides it for good: Show does nothing afterwards.
    void ForceHide();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    float _delay = 0;
    bool _isHideAtShow = false;
    bool _useDefaultSettings = true;
    engine::Vec2 _initScale{1};
    bool _isHide = false;
};

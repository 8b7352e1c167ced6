#pragma once

#include "core/transitions/ui_transition.h"
#include "engine/base/math.h"

/// Slides its node in from beyond an edge of the screen, and out again.
class UITransitionMove : public UITransition {
public:
    /// FromTarget appears in place.
    enum class ShowType { FromTarget, FromBottom, FromTop, FromRight, FromLeft };
    /// ToRight vanishes at once, and neither it nor ToTarget tells the view. The other three leave upwards.
    enum class HideType { ToTarget, ToBottom, ToTop, ToRight, ToLeft };

    ShowType showType = ShowType::FromTarget;
    HideType hideType = HideType::ToTarget;

    void Show() override;
    void Hide() override;
    void HideWithoutAnim() override;

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    engine::Vec2 OffScreenStart() const;
    void SlideIn();
    void SlideOut();
    void ReportShown() const;
    void ReportHidden() const;

    engine::Handle<engine::Node> _targetPos;
    float _delay = 0;
    bool _isHideAtShow = false;
    engine::Vec2 _initPos{0};
    bool _isInited = false;
};

#pragma once

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace Kavrin::UITransitionScene {
class UIView;
}

/// One aspect of how a UIView comes and goes. Starting one does not stop an earlier one.
class UITransition : public engine::Component {
public:
    float DurationShow = 0.5f;
    float DurationHide = 0.5f;
    engine::Ease EaseShow = engine::Ease::Linear;
    engine::Ease EaseHide = engine::Ease::Linear;
    /// Set by the view.
    engine::Handle<Kavrin::UITransitionScene::UIView> ViewParent;
    engine::Curve CustomEase;

    virtual void Show() {}
    virtual void Hide() {}
    virtual void ShowWithoutAnim() {}
    virtual void HideWithoutAnim() {}

    void Describe(engine::Fields& fields) override;

protected:
    /// These run the view's callback and leave it set, so it runs once per transition.
    void RunShowAction() const;
    void RunHideAction() const;
};

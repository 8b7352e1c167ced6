#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/component_singletons.h"
#include "core/transitions/ui_transition.h"
#include "engine/base/signal.h"

namespace Kavrin::UITransitionScene {

/// A piece of the interface that comes and goes by the transitions on its node and descendants, as
/// they were when it was created. Without any, it does nothing and its callbacks never run.
class UIView : public engine::Component {
public:
    std::string ViewName;
    engine::Action OnShowAction;
    engine::Action OnHideAction;

    void Show();
    void Hide(bool animate);
    /// These clear the callback, so that it runs once per setting.
    void InvokeActionOnShow();
    void InvokeActionOnHide();
    /// The longest duration among the transitions.
    float GetTotalTimeForAnim(bool show) const;

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tell(void (UITransition::*operation)());

    std::vector<engine::Handle<UITransition>> _uiTransitions;
};

/// The enabled views.
class UIViewManager : public SingletonPersistentAutoCreate<UIViewManager> {
public:
    void AddView(UIView& view) { _listView.emplace_back(view); }
    void RemoveView(UIView& view);
    /// The first of that name, or null.
    UIView* GetView(std::string_view name) const;

private:
    void OnDestroy() override { _isDestroying = true; }

    std::vector<engine::Handle<UIView>> _listView;
    bool _isDestroying = false;
};

}  // namespace Kavrin::UITransitionScene

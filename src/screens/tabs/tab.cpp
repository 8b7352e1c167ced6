/*
 * A tab ties together its page, shown and hidden through the UIView on the same node, and its
 * footer button, whose look is two colours and a marker. Show runs the tab's own callback and the
 * page hooks before the view starts. A trigger added to the button gives press feedback, and
 * TabSystem is asked whether the tab is already in action. The first-tutorial hint is set up in
 * OnCreate and faded out on request.
 */
#include "screens/tabs/tab.h"

#include "core/log/game_log.h"
#include "core/transitions/ui_view.h"
#include "data/records/user_profile_data.h"
#include "engine/base/log.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/tabs/tab_hooks.h"
#include "screens/tabs/tab_system.h"

using Kavrin::UITransitionScene::UIView;

REGISTER_COMPONENT(Tab);

namespace {

constexpr float HINT_FADE_SECONDS = 0.3f;

/// Beside a tab's Button: tells the tab when the finger comes down and when it lifts.
class TabPressTrigger : public engine::Component, public engine::PointerHandler {
public:
    void OnPointerDown(const engine::PointerEvent& /*event*/) override { OnPressed(true); }
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { OnPressed(false); }

    engine::Signal<bool> OnPressed;
};

}  // namespace

void Tab::Describe(engine::Fields& fields) {
    fields("Name", Name)("btn", btn)("_imgIconButton", _imgIconButton)("text", _text)("_onMarker", _onMarker);
    fields("onColor", _onColor)("offColor", _offColor);
    fields("_tutorialTextBox", _tutorialTextBox)("_btnHideTextBox", _btnHideTextBox);
}

void Tab::OnCreate() {
    // The trigger is added here at run time, so a layout need not place one on the button.
    btn->GetNode().Add<TabPressTrigger>().OnPressed.Connect(
        *this, [this](bool down) { ChangeDisplayOnPointer(down); });
    if (_btnHideTextBox) _btnHideTextBox->OnClick.Connect(*this, [this] { HideTutorialIndicator(); });
    if (_tutorialTextBox) {
        const bool showHint = ZoTutorialController::IsFirstTutorial();
        // Alpha is set even when the box stays hidden, so that its node's active state alone
        // decides whether it is seen. The hide button follows the same condition, but is left as
        // the layout has it when there is no box.
        _tutorialTextBox->SetAlpha(1);
        _tutorialTextBox->GetNode().SetActive(showHint);
        if (_btnHideTextBox) _btnHideTextBox->GetNode().SetActive(showHint);
    }
}

void Tab::Show(engine::Action actionOnComplete) {
    if (TabOnShowed) TabOnShowed();
    ZoTutorialController::Flags().HasJustPlayTutorial = false;
    GameLog::LogI("[flow] Show Tab");
    engine::RunLogged([this] { TabHooks::OnPageShowing(Name); });
    auto& view = GetNode().GetOrAdd<UIView>();
    // Set before the view starts, and replacing what an earlier call left there, so this call's
    // action is the one in place for the transition.
    view.OnShowAction = std::move(actionOnComplete);
    view.Show();
}

void Tab::Hide(bool bTransition, engine::Action actionOnComplete) {
    auto& view = GetNode().GetOrAdd<UIView>();
    view.OnHideAction = std::move(actionOnComplete);
    view.Hide(bTransition);
}

void Tab::ChangeDisplay(bool isOn) {
    _onMarker->SetActive(isOn);
    _imgIconButton->SetColor(isOn ? _onColor : _offColor);
    _text->SetColor(isOn ? _onColor : _offColor);
}

void Tab::ChangeDisplayOnPointer(bool isOn) {
    const TabSystem* tabs = TabSystem::Ins();
    // Pressing gives the selected look and lifting takes it back. If the tab has come into action
    // between the two, the lift is ignored and the selected look stays.
    if (tabs && !tabs->IsInAction(*this) && btn->IsInteractable()) ChangeDisplay(isOn);
}

void Tab::HideTutorialIndicator() {
    GameLog::LogC("Hide the tutorial indicator of " + Name);
    // The button goes at once, before the fade, so a second tap on it cannot start another.
    if (_btnHideTextBox) _btnHideTextBox->GetNode().SetActive(false);
    if (!_tutorialTextBox) return;
    // The callback captures the box's handle rather than this. firstTutorial is cleared only when
    // the fade completes; a tab without a box has returned above and leaves it alone. The profile
    // is not saved here.
    engine::tween::Fade(*_tutorialTextBox, 0, HINT_FADE_SECONDS).OnComplete([box = _tutorialTextBox] {
        Kavrin::UserProfileData::Ins().firstTutorial = false;
        box->GetNode().SetActive(false);
    });
}

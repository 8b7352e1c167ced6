/*
 * Runs the entrance and exit of a dialog. Init records the frame's resting height and the
 * backdrop's opacity, which the entrance later moves to; Show and Hide build a sequence, keep it
 * in _animation and schedule a signal part of the way through it. Each first stops what an earlier
 * call left running, so one animation runs at a time. The node stays active until an animated exit
 * completes, whereas IsShowed turns false as soon as Hide is called.
 */
#include "screens/dialogs/base_dialog.h"

#include "engine/base/screen.h"
#include "engine/draw/graphic.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "screens/dialogs/dialog_manager.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(BaseDialog);

namespace {

constexpr float BACKDROP_SECONDS = 0.5f;
// Taken out of the entrance's moveSpeed, which is a time: at the default 0.25 the frame moves for
// 0.2 s and rests for 0.05 s. A moveSpeed of 0.05 or less leaves no time to move.
constexpr float HOLD_SECONDS = 0.05f;
constexpr float EXIT_SLOWDOWN = 1.5f;
constexpr float ANNOUNCED_AT = 0.4f;

}  // namespace

void BaseDialog::Describe(engine::Fields& fields) {
    fields("isMultiInstances", _isMultiInstances)("canvasGroup", canvasGroup)("darkPanel", darkPanel);
    fields("contentFrame", contentFrame)("moveSpeed", moveSpeed);
}

void BaseDialog::Init() {
    if (contentFrame) baseYPosition = contentFrame->AnchoredPosition().y;
    if (darkPanel) {
        baseAlpha = darkPanel->Alpha();
        // The designed opacity is read before this line clears it for the first fade-in.
        darkPanel->SetAlpha(0);
    }
}

void BaseDialog::Close() {
    DialogManager::Instance().Pop();
}

void BaseDialog::Show(bool animation) {
    _isShowed = true;
    // An exit left running would switch the reopened dialog off.
    StopAnimation();
    if (animation && CanAnimate()) {
        tween::Kill(*contentFrame);
        tween::Kill(*canvasGroup);
        contentFrame->SetAnchoredPosition({contentFrame->AnchoredPosition().x, GetScreenHeight()});
        _animation = StartShowAnimation();
        Announce(OnShowTweenCompleted);
    }
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
}

void BaseDialog::Hide(bool animation) {
    _isShowed = false;
    StopAnimation();
    if (!animation || !CanAnimate()) {
        GetNode().SetActive(false);
        return;
    }
    tween::Kill(*contentFrame);
    tween::Kill(*canvasGroup);
    _animation = StartHideAnimation().OnComplete([this] { GetNode().SetActive(false); });
    // A dialog that is on its way out has been answered.
    canvasGroup->interactable = false;
    // A Show during the exit kills it through StopAnimation, and this handler then turns input
    // back on.
    _animation.OnKill([group = canvasGroup] { group->interactable = true; });
    Announce(OnHideTweenCompleted);
}

engine::Tween BaseDialog::ShowContenFrame() {
    return engine::Sequence(*contentFrame)
        .Append(tween::AnchoredMoveY(*contentFrame, baseYPosition, moveSpeed - HOLD_SECONDS))
        .AppendInterval(HOLD_SECONDS);
}

engine::Tween BaseDialog::HideContenFrame() {
    // The frame first goes to its resting place, from which an entrance cut short may have kept
    // it, and then leaves. By default that takes 0.05 + 1.5 * 0.25 = 0.425 s.
    return engine::Sequence(*contentFrame)
        .Append(tween::AnchoredMoveY(*contentFrame, baseYPosition, HOLD_SECONDS))
        .Append(tween::AnchoredMoveY(*contentFrame, OffsetMoveOutY + GetScreenHeight(),
                                     EXIT_SLOWDOWN * moveSpeed));
}

engine::Tween BaseDialog::StartShowAnimation() {
    const engine::Sequence entrance(*this);
    if (darkPanel) entrance.Insert(0, tween::Fade(*darkPanel, baseAlpha, BACKDROP_SECONDS));
    return entrance.Insert(0, ShowContenFrame());
}

engine::Tween BaseDialog::StartHideAnimation() {
    const engine::Sequence exit(*this);
    if (darkPanel) exit.Insert(0, tween::Fade(*darkPanel, 0, BACKDROP_SECONDS));
    return exit.Insert(0, HideContenFrame());
}

void BaseDialog::UpdateBasePosY(float posY) {
    if (contentFrame) baseYPosition = posY;
}

void BaseDialog::SetHideAction(engine::Action action) {
    OnHideTweenCompleted.Clear();
    OnHideTweenCompleted.Connect(*this, std::move(action));
}

void BaseDialog::SetTouchOutsideEvent() {
    const engine::Node* shade = GetNode().Find("shade");
    if (auto* button = shade ? shade->Get<engine::Button>() : nullptr) {
        button->OnClick.Reconnect(*this, [this] { Close(); });
    }
}

float BaseDialog::GetScreenHeight() {
    return -2 * engine::Screen().Size().y;
}

void BaseDialog::StopAnimation() {
    _animation.Kill();
    _announcement.Kill();
}

bool BaseDialog::CanAnimate() const {
    return canvasGroup && contentFrame;
}

void BaseDialog::Announce(const engine::Signal<>& signal) {
    _announcement = tween::Delay(*this, ANNOUNCED_AT * _animation.Duration(), [&signal] { signal(); });
}

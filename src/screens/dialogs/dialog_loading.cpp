/*
 * Puts up a waiting message with a turning icon, until it is hidden or for a given time. Show and
 * ShowWithDuration both go through ShowText, which restarts the icon and the frame's fade
 * alongside the base entrance. Hide fades the frame out alongside the base exit, and OnDisable
 * stops the icon once the node is switched off.
 */
#include "screens/dialogs/dialog_loading.h"

#include "engine/layout/binding.h"
#include "engine/locale/localization.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(DialogLoading);

namespace {

constexpr float FADE_IN_SECONDS = 0.35f;
constexpr float FADE_OUT_SECONDS = 0.2f;
constexpr float TURN_SECONDS = 1;

}  // namespace

void DialogLoading::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("loadingText", _loadingText)("loadingFrame", _loadingFrame)("loadingIcon", _loadingIcon);
}

void DialogLoading::Show(bool /*animation*/) {
    ShowText(engine::Translate("TXT_LOADING"));
}

void DialogLoading::Hide(bool animation) {
    FadeFrame(0, FADE_OUT_SECONDS);
    BaseDialog::Hide(animation);
}

void DialogLoading::SetText(const std::string& text) {
    _loadingText->SetText(text);
}

void DialogLoading::ShowWithDuration(const std::string& text, float duration) {
    ShowText(text);
    HideWithDuration(duration);
}

void DialogLoading::HideWithDuration(float duration) {
    // Counts from this call, not from the end of the entrance.
    tween::Delay(*this, duration, [this] { Hide(true); });
}

void DialogLoading::OnDisable() {
    // The spin loops without end, so it has to be killed.
    _spin.Kill();
}

void DialogLoading::ShowText(const std::string& text) {
    SetText(text);
    _spin.Kill();
    _loadingIcon->SetRotation(0);
    _spin = tween::Rotate(*_loadingIcon, -360, TURN_SECONDS).SetEase(engine::Ease::Linear).SetLoops(-1);
    FadeFrame(1, FADE_IN_SECONDS);
    BaseDialog::Show(true);
}

void DialogLoading::FadeFrame(float alpha, float seconds) {
    // A fade still under way would pull the alpha the other way.
    tween::Kill(*_loadingFrame);
    tween::Fade(*_loadingFrame, alpha, seconds);
}

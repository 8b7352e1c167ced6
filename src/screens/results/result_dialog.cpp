/*
 * Stages the shared parts of a result dialog. PrepareReveal hides the panel, the backdrops and the
 * title, and the tweens offered here then bring them in, so it has to run first. Sequences and
 * gate callbacks are bound to the object in `_reveal`; replacing that object, on hiding or on a
 * new reveal, cuts off whatever the earlier one still had pending.
 */
#include "screens/results/result_dialog.h"

#include "core/events/input_blocker.h"
#include "core/utils/game_utils.h"
#include "engine/base/screen.h"
#include "engine/draw/particles.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "screens/registry/c_screen.h"
#include "screens/results/tmp_text_animation.h"

namespace tween = engine::tween;

namespace {

constexpr float BACKDROP_ALPHA = 0.95f;
constexpr float BACKDROP_SECONDS = 0.75f;
constexpr float PANEL_CLEARANCE = 300;
constexpr float BANNER_SECONDS = 0.25f;
constexpr float BURST_GAP = 0.2f;

void Restart(engine::Particles& particles) {
    particles.Stop(true);
    particles.Play();
}

}  // namespace

void ResultDialog::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_darkAnim", _darkAnim)("sky", _sky)("titleAnimation", titleAnimation)("banner", banner)(
        "winParticle", winParticle);
}

// The reveal ends before the base class hides, so that no step or gate callback of it acts on a
// closing dialog.
void ResultDialog::Hide(bool animation) {
    EndReveal();
    BaseDialog::Hide(animation);
}

void ResultDialog::PrepareReveal() {
    EndReveal();
    // The reveal brings the panel in itself, also when the registry asked for the usual entrance.
    StopAnimation();
    // With a screen 1920 high and a panel 1000 high, y becomes -(1920 + 1000 + 300) = -3220.
    contentFrame->SetAnchoredPosition(
        {0, -(engine::Screen().Size().y + contentFrame->Size().y + PANEL_CLEARANCE)});
    _darkAnim->SetAlpha(0);
    _sky->SetAlpha(0);
    titleAnimation->SettingUp();
}

engine::Sequence ResultDialog::NewSequence() {
    return engine::Sequence(*_reveal);
}

engine::Tween ResultDialog::FadeBackdropIn() {
    return tween::Fade(*_darkAnim, BACKDROP_ALPHA, BACKDROP_SECONDS);
}

engine::Tween ResultDialog::ShowPanel() {
    // Join runs the sky's fade beside the slide; moveSpeed serves as its duration in seconds.
    return NewSequence().Append(ShowContenFrame()).Join(tween::Fade(*_sky, 1, moveSpeed));
}

void ResultDialog::AppendBanner(const engine::Sequence& sequence) {
    sequence.Append(tween::ScaleX(*banner, 1, BANNER_SECONDS).SetEase(engine::Ease::OutBack))
        .AppendCallback([this] { Restart(*winParticle[0]); })
        .AppendInterval(BURST_GAP)
        .AppendCallback([this] { Restart(*winParticle[1]); });
}

void ResultDialog::PassGate(std::string_view reason, bool showWaiting, engine::Action next) {
    GameUtils::ShowInters(engine::Guarded(*_reveal, std::move(next)), std::string(reason), showWaiting);
}

void ResultDialog::Leave(std::string_view reason, bool showWaiting, engine::Action next) {
    // The exchange sets the flag and hands back its old value: the first tap reads false and goes
    // on, a second reads true and stops. EndReveal clears it.
    if (std::exchange(_leaving, true)) return;
    PassGate(reason, showWaiting, std::move(next));
}

void ResultDialog::LiftInputBlocker() {
    Kavrin::SetInputBlocker(false);
}

void ResultDialog::ShowHomeScreen() {
    CScreen::GetScreen(ScreenType::PortalScreen)->Show(false);
}

void ResultDialog::EndReveal() {
    // A fresh object rather than null, because NewSequence and PassGate dereference `_reveal`
    // without a check.
    _reveal = std::make_unique<engine::Object>();
    _leaving = false;
}

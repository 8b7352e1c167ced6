/*
 * Fills in the summary of a won game and plays its counters. Show selects the groups that fit the
 * mode, puts the counters back to their start and keeps the goal in `_target`. ScoreAnimationPopup
 * and FillBadgeDaily animate from that state, so Show has to come before them.
 */
#include "screens/results/win_summary.h"

#include "core/audio/sound_manager.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/flow/global_variables.h"
#include "screens/language/texts.h"
#include "screens/results/gem_slots.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(WinSummary);

namespace {

constexpr float BAR_FADE_SECONDS = 0.8f;
constexpr float COUNT_SECONDS = 0.5f;
constexpr float SWELL_SCALE = 2;
constexpr float SWELL_SECONDS = 0.5f;
constexpr float AFTER_BURST = 1;

// Block is tested first, so it uses its journey target even in daily play. Any mode but Block
// would get a score target here, which is why Show asks only for Block and Score and passes 0 for
// the rest.
int TargetOf(GameMode mode, GamePlay gamePlay) {
    auto& profile = Kavrin::UserProfileData::Ins();
    if (mode == GameMode::Block) return profile.GetTargetBlockScoreJourney();
    return gamePlay == GamePlay::Daily ? profile.GetDailyTargetScore()
                                       : profile.GetCurrentJourneyTargetScore();
}

engine::Tween CountUp(engine::Label& label, int end) {
    // Each step is rounded to a whole number, so 124.6 is shown as 125. The label is captured by
    // reference and is also the object that the tween is bound to.
    return tween::Value(label, 0, static_cast<float>(end), COUNT_SECONDS,
                        [&label](float value) { label.SetText(std::to_string(std::lround(value))); });
}

}  // namespace

void WinSummary::Describe(engine::Fields& fields) {
    fields("levelText", _levelText)("gemGroup", _gemGroup)("scoreGroup", _scoreGroup)("goalText", _goalText);
    fields("scoreBar", _scoreBar)("scoreHolder", _scoreHolder)("fill", _fill);
    fields("currentScoreTxt", _currentScoreTxt)("targetScoreTxt", _targetScoreTxt);
    fields("fillDoneParticle", _fillDoneParticle)("dailyGroup", _dailyGroup);
    fields("percentageText", _percentageText)("fillBadge", _fillBadge);
}

void WinSummary::Show(GameMode mode, GamePlay gamePlay) {
    const bool daily = gamePlay == GamePlay::Daily;
    const bool hasTarget = mode == GameMode::Block || mode == GameMode::Score;
    _levelText->SetText(
        daily ? engine::Translate("TXT_CHALLENGE_COMPLETED")
              : FormatTerm("TXT_LEVEL_X_COMPLETED", GlobalVariables::Instance().GetCurLeveSelected()));

    _dailyGroup->SetActive(daily);
    _fillBadge->SetFillAmount(0);
    _percentageText->SetText("0");

    _gemGroup->GetNode().SetActive(mode == GameMode::Gem);
    if (mode == GameMode::Gem) _gemGroup->Show(GemGoal::OfCurrentGame());

    // A daily game shows its badge instead of the score group, though its target is still worked
    // out and written to the hidden labels.
    _scoreGroup->SetActive(hasTarget && !daily);
    ShowScore(hasTarget ? TargetOf(mode, gamePlay) : 0);
}

void WinSummary::ShowScore(int target) {
    _target = target;
    _scoreBar->SetAlpha(0);
    // Only the width goes to zero; the height is kept, as the animation also changes nothing but
    // the width.
    _fill->SetSizeDelta({0, _fill->SizeDelta().y});
    // An earlier run leaves this text swollen to twice its size.
    _currentScoreTxt->GetNode().SetLocalScale(1);
    _currentScoreTxt->SetText("0");
    _targetScoreTxt->SetText(std::to_string(target));
    _goalText->SetText(std::to_string(target));
}

engine::Tween WinSummary::ScoreAnimationPopup() {
    // The bar fades in until 0.8 s, the number and the fill grow together until 1.3 s, the number
    // swells until 1.8 s, then the burst fires and 1 s of waiting ends it at 2.8 s. The holder's
    // width is read when the sequence is built, so the layout has to be settled by then.
    return engine::Sequence(*this)
        .Append(tween::Fade(*_scoreBar, 1, BAR_FADE_SECONDS))
        .Append(CountUp(*_currentScoreTxt, _target))
        .Join(tween::SizeDelta(*_fill, {_scoreHolder->Size().x, _fill->SizeDelta().y}, COUNT_SECONDS))
        .Append(tween::Scale(_currentScoreTxt->GetNode(), SWELL_SCALE, SWELL_SECONDS))
        .AppendCallback([this] { BurstScore(); })
        .AppendInterval(AFTER_BURST);
}

void WinSummary::BurstScore() {
    SoundManager::Instance().Play(SoundManager::SOUND_TARGET_EXPLOSION);
    // The bar vanishes at once rather than fading, so that the particles take its place.
    _scoreBar->SetAlpha(0);
    _fillDoneParticle->Stop(true);
    _fillDoneParticle->Play();
}

engine::Tween WinSummary::FillBadgeDaily() {
    // The end is fixed at 100, as a won day is complete. Number and badge share the same 0.5 s and
    // so finish together.
    return engine::Sequence(*this)
        .Append(CountUp(*_percentageText, 100))
        .Join(tween::Fill(*_fillBadge, 1, COUNT_SECONDS));
}

/*
 * Writes the score, goal and date of the running game into the top bar. SetupTopBar switches on
 * the group that suits the mode, and UpdateScoreIngame then sends each new score to the classic,
 * daily or level display. The scores are taken from the settlement's shown state, so the bar keeps
 * step with what the player sees. Gem targets are created on demand, for the target panel as well
 * as for this bar.
 */
#include "presentation/hud/top_bar.h"

#include "core/events/event_dispatch.h"
#include "core/log/game_log.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/user_profile_data.h"
#include "engine/base/log.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"
#include "game/scene/game.h"
#include "presentation/common/play.h"
#include "presentation/dialogs/dialog_mechanic_tutorial.h"
#include "presentation/hud/classic_goal.h"
#include "presentation/hud/in_game_hud.h"
#include "screens/language/date_text.h"
#include "screens/language/panel_change_language.h"

using namespace engine;
using Kavrin::UserProfileData;

namespace {

constexpr float FILL_SECONDS = 0.25f;

float Progress(int current, int target) {
    // 30 of 120 gives 0.25, and 150 of 120 gives 1. A score of 0 against a target of 0 also gives
    // 1, without a division by zero.
    return current < target ? Clamp01(static_cast<float>(current) / static_cast<float>(target)) : 1;
}

// Null unless a game exists and holds a daily challenge. The pointer leads into the Game object,
// so it is fetched anew for each use and not kept.
const DailyChallengeData* DayPlayed() {
    return Game::GetInstance() && Game::Ins().DailyChallengeDataCurrent
               ? &*Game::Ins().DailyChallengeDataCurrent
               : nullptr;
}

}  // namespace

REGISTER_COMPONENT(TopBar);

void TopBar::Describe(Fields& fields) {
    fields("hud", _hud)("classicGoal", _classicGoal);
    fields("classicGroup", _classicGroup)("scoreGroup", _scoreGroup);
    fields("dailyGroup", _dailyGroup)("gemGroup", _gemGroup)("ingameScoreTxt", _ingameScoreTxt);
    fields("currentScoreTxt", _currentScoreTxt)("targetScoreTxt", _targetScoreTxt);
    fields("currentDailyScoreTxt", _currentDailyScoreTxt)("currentDateTxt", _currentDateTxt);
    fields("scoreHolder", _scoreHolder)("scoreFill", _scoreFill);
    fields("currentScoreHolder", _currentScoreHolder)("targetScoreHolder", _targetScoreHolder);
}

void TopBar::OnCreate() {
    // The date is written out in the current language, so it has to be rewritten when that
    // changes.
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] { WriteDate(); });
}

void TopBar::EnsureGemTargets() {
    auto& profile = UserProfileData::Ins();
    // Both SetupTopBar and the target panel call this. Whichever comes first builds the table; the
    // other returns here, leaving the targets alone and not raising the event again.
    if (profile.GemModeInfoCur().GemData) return;
    profile.GemModeInfoCur() = GemLevelData::GetLevelData(profile.GetGemAmountTargetJourney());
    Kavrin::EventDispatch::RaiseEvent(Play::SET_EMPTY_GEM);
}

void TopBar::SetupTopBar(GameMode mode) {
    const bool hasTarget = mode == GameMode::Block || mode == GameMode::Score;
    _classicGroup->SetActive(mode == GameMode::Classic);
    _gemGroup->SetActive(mode == GameMode::Gem);
    _scoreGroup->SetActive(hasTarget && !Play::IsDaily());
    _dailyGroup->SetActive(hasTarget && Play::IsDaily());
    WriteDate();
    if (mode == GameMode::Gem) EnsureGemTargets();
}

void TopBar::WriteDate() {
    if (DayPlayed()) _currentDateTxt->SetText(DateText::ShortMonthDay(DayPlayed()->Date));
}

void TopBar::UpdateScoreIngame(GameMode mode) {
    const auto& profile = UserProfileData::Ins();
    // The records may be ahead of the pair's animation.
    const ScoreOnShow shown = GameManager::Ins().Settlement().Shown();
    const UserInfo& info = shown.counters;
    const GamePlay play = _hud->CurrentGamePlay();
    // The daily test has to precede the plain Score branch, or a daily game would be measured
    // against the journey target. Gem mode matches no branch and leaves the texts untouched.
    if (mode == GameMode::Classic && play == GamePlay::None) {
        _classicScore = info.ClassicCurrentScore;
        _ingameScoreTxt->SetText(std::to_string(_classicScore));
        _classicGoal->UpdateHighScoreOnType(shown.goal);
    } else if (mode == GameMode::Score && play == GamePlay::Daily) {
        ShowDailyScore(info.CurrentScore());
    } else if (mode == GameMode::Block) {
        ShowLevelScore(info.CurrentBlockScore(), profile.GetTargetBlockScoreJourney());
    } else if (mode == GameMode::Score) {
        ShowLevelScore(info.CurrentScore(), profile.GetCurrentJourneyTargetScore());
    }
}

void TopBar::ShowDailyScore(int score) {
    GameLog::LogI("[Daily] Update target Score InGameHub ");
    if (!DayPlayed()) {
        GameLog::LogE("dailyChallenge Data NULLL!!");
        return;
    }
    // Capped for display: 520 points towards 500 read as 500.
    const int shown = std::min(score, Play::DailyTarget());
    _currentDailyScoreTxt->SetText(std::to_string(shown));
    FillDailyBadge(shown, Play::DailyTarget());
}

void TopBar::ShowLevelScore(int score, int target) {
    if (!DialogMechanicTutorial::IsWaitingToShow()) _targetScoreHolder->SetActive(true);
    const int shown = std::min(score, target);
    _currentScoreTxt->SetText(std::to_string(shown));
    _targetScoreTxt->SetText(std::to_string(target));
    FillGameScore(shown, target);
}

void TopBar::FillGameScore(int current, int target) {
    // A fill still under way would go on pulling the bar towards the old width.
    _fillTween.Kill();
    // On a track 300 wide, 30 of 120 makes the fill 75 wide. Zero is handled apart from Progress,
    // which would return a full bar for a target of 0; it is also set at once, so an empty bar
    // does not shrink into place.
    const Vec2 size(current > 0 ? Progress(current, target) * _scoreHolder->Size().x : 0,
                    _scoreFill->SizeDelta().y);
    if (current > 0) {
        LogInfo(Format("Score bar width: {0}", size.x));
        _fillTween = tween::SizeDelta(*_scoreFill, size, FILL_SECONDS);
    } else {
        _scoreFill->SetSizeDelta(size);
    }
}

void TopBar::FillDailyBadge(int current, int target) {
    // The badge is handed over by SetDailyBadgeFill. Until then calls are dropped, and a badge
    // that arrives later is not filled until the next call.
    if (_currentDailyBadgeFill) _currentDailyBadgeFill->SetFillAmount(Progress(current, target));
}

Vec2 TopBar::GetPositionScoreHolder() const {
    return _currentScoreHolder->Position();
}

void TopBar::SetDailyBadgeFill(Image& badge) {
    _currentDailyBadgeFill = badge;
}

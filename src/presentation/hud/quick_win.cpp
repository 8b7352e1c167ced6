/*
 * Ends the current game from a debugging button. Two taps are counted first; then the kind of play
 * decides the ending: the next stage with a fixed score, a daily score one point short of its
 * target, or the journey target followed by a win. Gem counters, when the HUD has them, are
 * emptied before the last two.
 */
#include "presentation/hud/quick_win.h"

#include "core/log/game_log.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "presentation/common/play.h"
#include "presentation/gems/gem_ui.h"
#include "presentation/gems/topbar_gem_mode.h"
#include "presentation/hud/in_game_hud.h"

namespace {

constexpr int TAPS_TO_WIN = 2;
constexpr int STAGE_SCORE = 100;
constexpr int PLENTY_OF_HINTS = 9999;

}  // namespace

REGISTER_COMPONENT(QuickWin);

void QuickWin::Describe(engine::Fields& fields) {
    fields("hud", _hud)("quickWButton", _quickWButton);
}

void QuickWin::OnCreate() {
    _quickWButton->OnClick.Connect(*this, [this] { Cheat_OnClick(); });
}

void QuickWin::CheatAddHint() {
    GlobalInfo::Info().NumHints = PLENTY_OF_HINTS;
}

void QuickWin::Cheat_OnClick() {
    // The first tap makes the count 1 and returns; the second makes it 2 and goes on, and the
    // reset lets the next pair start afresh.
    if (++_developerCheat < TAPS_TO_WIN) return;
    _developerCheat = 0;

    GameManager& manager = GameManager::Ins();
    if (_hud->CurrentGamePlay() == GamePlay::None) {
        manager.NextStage(STAGE_SCORE);
        GlobalInfo::AddScore(manager, STAGE_SCORE);
        return;
    }
    if (const TopbarGemMode* bar = _hud->topbarGemMode()) {
        for (const auto& gem : bar->GemUIList()) gem->SetGemAmount(0);
    }
    if (Play::IsDaily()) {
        AlmostWinDaily();
        return;
    }
    const auto& profile = Kavrin::UserProfileData::Ins();
    if (manager.CurrenGameMode == GameMode::Score)
        GlobalInfo::AddScore(manager, profile.GetCurrentJourneyTargetScore());
    if (manager.CurrenGameMode == GameMode::Block)
        GlobalInfo::AddScore(manager, profile.GetTargetBlockScoreJourney());
    manager.WinGame();
}

void QuickWin::AlmostWinDaily() {
    // With a target of 500 and a score of 120 this adds 379, giving 499; from 499 upwards it adds
    // 0, never a negative amount.
    const int amount = std::max(Play::DailyTarget() - 1 - GlobalInfo::Info().CurrentScore(), 0);
    GlobalInfo::AddScore(GameManager::Ins(), amount);
    GameLog::LogI("Score cheat:" + std::to_string(amount));
    _hud->UpdateScoreIngame(GameMode::Score);
}

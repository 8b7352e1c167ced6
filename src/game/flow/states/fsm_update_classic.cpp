#include "game/flow/states/fsm_update_classic.h"

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "engine/base/enum_names.h"
#include "engine/tween/tween.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/global_info.h"
#include "game/flow/stage_flow.h"
#include "presentation/board/zo_board_item.h"
#include "presentation/board/zo_board_item_object.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/dialogs/dialog_effect.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"
#include "services/analytics/tracking_utils.h"

namespace {

constexpr float ROW_PHASE_SECONDS = 0.14f;
constexpr float TUTORIAL_ROW_PHASE_SECONDS = 0.5f;
constexpr float GEM_STAGE_DELAY = 0.15f;

struct Praise {
    const char* term;
    bool withSound;
    int soundIndex;
};

std::optional<Praise> PraiseFor(bool isClear, bool removedRows, Distance distance) {
    if (isClear) return Praise{"TXT_CLEAR_STAGE", true, 3};
    if (removedRows) return Praise{"TXT_LINE_CLEARED", false, 2};
    if (distance == Distance::LastAndFirstShort || distance == Distance::LastAndFirstLong) {
        return Praise{"TXT_WELL_SPOTTED", true, 1};
    }
    if (distance == Distance::Long) return Praise{"TXT_NICE_ONE", true, 0};
    return std::nullopt;
}

bool IsPlayedForScore(GameMode mode) {
    return mode == GameMode::Block || mode == GameMode::Score;
}

}  // namespace

void FSMUpdateClassic::OnBegin(IGameState* /*lastState*/) {
    GameLog::LogI("[GameState]  FSMUpdateClassic OnBegin");
    GameManager& manager = Manager();
    if (manager.CombinteResult == NumberCombineResult::WRONG_COMBINE) {
        manager.DoTransition(Zo_GameState::ChooseNumber);
        return;
    }
    const int score = Ref().GameProgress.OnCombinate(Mode(), manager.distanceType);
    GlobalInfo::TrackPairCombinate(Mode());
    AddScore(score);
    if (ZoTutorialController::IsTutorialPlaying()) View().DisableTutorialHand();

    ZoBoardItem& first = *manager.CombinateItems[0];
    ZoBoardItem& second = *manager.CombinateItems[1];
    const engine::Vec2 center = (first.obj->GetNode().Position() + second.obj->GetNode().Position()) / 2.f;
    View().Combine(first, second, score, !manager.RemoveLines.empty(),
                   engine::Guarded(manager.Round(), [this, center] { Settle(center); }));
}

// In the levels with a score bar, the view shows the score when its particles have flown there.
void FSMUpdateClassic::AddScore(int score) {
    GlobalInfo::AddScore(Manager(), score);
    const bool viewShowsScore =
        Manager().IsJourneyMode() || (IsPlayedForScore(Mode()) && !Manager().IsDailyMode());
    if (!viewShowsScore) Hud().UpdateScoreIngame(Mode());
}

void FSMUpdateClassic::Settle(engine::Vec2 pairCenter) {
    GameManager& manager = Manager();
    const engine::Tween rowPhase = ClassicUpdate();

    bool isWin = manager.IsWinCurrentMode();
    const bool isClear = Logic().IsClearStage();
    if (isWin) {
        Hud().UpdateScoreIngame(Mode());
        GameLog::LogI("Flow: Is endgame = true");
    } else if (isClear && !ZoTutorialController::IsTutorialPlaying()) {
        isWin = ClearStage(pairCenter);
    }
    if (isWin) AnnounceWin();
    ShowPraise(isClear, isWin);

    if (manager.RemoveLines.empty() && !isWin && !isClear) {
        Finish(false);
        return;
    }
    rowPhase.OnComplete([this, isWin] { Finish(isWin); });
}

engine::Tween FSMUpdateClassic::ClassicUpdate() {
    if (const std::vector<int>& rows = Manager().RemoveLines; !rows.empty()) {
        const int rowScore = Ref().GameProgress.OnLineRemove(Mode());
        AddScore(rowScore * static_cast<int>(rows.size()));
        View().RemoveLines(rows, std::vector(rows.size(), rowScore), Logic().Board());
    }
    const bool inTutorial = ZoTutorialController::IsTutorialPlaying();
    return engine::tween::Delay(Manager().Round(),
                                inTutorial ? TUTORIAL_ROW_PHASE_SECONDS : ROW_PHASE_SECONDS, [] {});
}

bool FSMUpdateClassic::ClearStage(engine::Vec2 pairCenter) {
    GameManager& manager = Manager();
    auto& profile = flow::Profile();
    flow::SetInputBlocker(true);
    const int stageScore = profile.GetStageScore(Mode());
    if (IsPlayedForScore(Mode())) GlobalInfo::AddScore(manager, stageScore);
    manager.AddSumScore(stageScore);
    Hud().UpdateScoreIngame(Mode());
    GameLog::LogI(fmt::format("Clear stage GameMode={}", engine::EnumName(Mode())));
    View().ShowScore(manager.GetSumScore(), pairCenter,
                     engine::Guarded(manager.Round(), [&manager] { manager.SetSumScore(0); }));
    if (manager.IsWinCurrentMode()) return true;

    if (Mode() == GameMode::Gem) {
        manager.Stages().ExpectRefill();
        engine::tween::Delay(manager.Round(), GEM_STAGE_DELAY,
                             [&manager, stageScore] { manager.NextStage(stageScore); });
        return false;
    }
    const bool isPlainPlay = manager.GetGamePlay() == GamePlay::None;
    if (isPlainPlay && std::exchange(profile.IsNeedTrackFirstWinStage, false)) {
        FirebaseAnalyticsController::LogEvent(TrackingDefines::CLASSIC_FIRST_WINSTAGE);
    }
    manager.NextStage(isPlainPlay ? stageScore : 0);
    return Mode() == GameMode::Score && Logic().IsWinScore();
}

void FSMUpdateClassic::AnnounceWin() {
    flow::HideAudioAd();
    Manager().SetEndGame();
    GameLog::LogI("Flow: Is endgame 2 = true");
    DialogManager::Instance().HideDialog(DialogType::Setting);
    if (Manager().IsEventMode()) TrackingUtils::WinEvent();
    if (Manager().IsJourneyMode()) TrackingUtils::WinJourney();
}

void FSMUpdateClassic::ShowPraise(bool isClear, bool isWin) {
    const auto praise = PraiseFor(isClear, !Manager().RemoveLines.empty(), Manager().distanceType);
    if (!praise || Hud().IsShowingBestScore() || DialogEffect::IsShowedTitle(praise->term)) return;
    if (auto* banner =
            dynamic_cast<DialogEffect*>(DialogManager::Instance().ShowDialog(DialogType::Effect))) {
        banner->SetTitle(praise->term, praise->withSound && !isWin, praise->soundIndex);
    }
}

void FSMUpdateClassic::Finish(bool isWin) {
    GameManager& manager = Manager();
    if (auto* tutorial = manager.TutorialController()) tutorial->CompleteOne();
    if (isWin && !ZoTutorialController::IsTutorialPlaying() && !manager.isEndPlaying) {
        if (IsPlayedForScore(Mode())) {
            manager.WinScoreMode();
        } else {
            manager.WinGame();
        }
    }
    manager.DoTransition(Zo_GameState::ChooseNumber);
}

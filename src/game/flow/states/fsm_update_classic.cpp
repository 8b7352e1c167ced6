#include "game/flow/states/fsm_update_classic.h"

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "data/records/counting.h"
#include "data/store/local_data.h"
#include "engine/base/enum_names.h"
#include "engine/tween/tween.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/global_info.h"
#include "game/flow/running_game_store.h"
#include "game/flow/stage_flow.h"
#include "game/flow/tutorial_flow.h"
#include "game/flow/win_flow.h"
#include "game/scene/game.h"
#include "presentation/board/zo_board_item.h"
#include "presentation/board/zo_board_item_object.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/play.h"
#include "presentation/dialogs/dialog_effect.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"
#include "services/analytics/tracking_utils.h"

namespace {

using Due = PairSettlement::Due;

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

    Commit();
    ZoBoardItem& first = *manager.CombinateItems[0];
    ZoBoardItem& second = *manager.CombinateItems[1];
    const engine::Vec2 center = (first.obj->GetNode().Position() + second.obj->GetNode().Position()) / 2.f;
    View().Combine(first, second, score, !manager.RemoveLines.empty(),
                   engine::Guarded(manager.Round(), [this, center] { Settle(center); }));
}

void FSMUpdateClassic::AddScore(int score) {
    GlobalInfo::AddScore(Manager(), score);
    ApplyHudScoreRule();
}

// In the levels with a score bar, the view shows the score when its particles have flown there.
void FSMUpdateClassic::ApplyHudScoreRule() {
    const bool viewShowsScore =
        Manager().IsJourneyMode() || (IsPlayedForScore(Mode()) && !Manager().IsDailyMode());
    if (!viewShowsScore) Hud().UpdateScoreIngame(Mode());
}

// The records' side of all that the pair has earned beyond its own points, in the order in which the
// animation shows it: the rows' points, what the board now decides, the tutorial's end, and the board
// itself in its slot. Whatever asks to be written meanwhile is written together at the end.
void FSMUpdateClassic::Commit() {
    GameManager& manager = Manager();
    const Kavrin::SaveBatch together;
    PairSettlement& settlement = manager.Settlement();
    settlement.Open();
    _outcome = {};
    // The pair's gems count as it is taken; their flight to the top bar only shows it.
    for (const engine::Handle<ZoBoardItem>& item : manager.CombinateItems) {
        if (const ZoBoardItemObject& tile = *item->obj; tile.IsGem())
            flow::Profile().CollectGem(Play::GemTypeOf(tile.TileTypeSuffix()));
    }
    if (const std::vector<int>& rows = manager.RemoveLines; !rows.empty()) {
        const int rowScore = Ref().GameProgress.OnLineRemove(Mode());
        _outcome.rowScores.assign(rows.size(), rowScore);
        GlobalInfo::AddScore(manager, rowScore * static_cast<int>(rows.size()));
        CountBrokenBlocks();
    }
    const bool inTutorial = ZoTutorialController::IsTutorialPlaying();
    _outcome.isWin = manager.IsWinCurrentMode();
    _outcome.isClear = Logic().IsClearStage();
    const bool clearsStage = !_outcome.isWin && _outcome.isClear && !inTutorial;
    if (_outcome.isWin) {
        GameLog::LogI("Flow: Is endgame = true");
    } else if (clearsStage) {
        PayStageBonus();
    }
    settlement.Mark(Due::Settle);
    if (clearsStage && !_outcome.isWin) AdvanceStage();
    settlement.Mark(Due::StageBonus);

    if (_outcome.isWin) {
        GlobalInfo::NoteAddRowsLeft();
        manager.SetEndGame();
        GameLog::LogI("Flow: Is endgame 2 = true");
        if (manager.IsEventMode()) TrackingUtils::WinEvent();
        if (manager.IsJourneyMode()) TrackingUtils::WinJourney();
        if (!inTutorial) CommitWin();
    }
    if (const ZoTutorialController* tutorial = manager.TutorialController();
        tutorial && tutorial->IsLastStep()) {
        manager.Tutorial().CommitCompletion();
    }
    // Whoever writes the profile next, in this tap or later, stores these counters with this board and not
    // with the one before the pair.
    RunningGameStore::Place(manager, ::Game::Ins().DailyChallengeDataCurrent);
    settlement.Close();
}

// The wood in the rows breaks with them, where the rows go with bursts. It counts now, so that a level
// that this pair wins rolls it into the total with the rest.
void FSMUpdateClassic::CountBrokenBlocks() {
    if (!IsPlayedForScore(Mode()) || Manager().GetGamePlay() == GamePlay::Daily) return;
    Kavrin::AddTo(flow::Profile().NumberOfBlocksRemovedInLevel, Logic().BlocksRemovedByLastPair());
}

// A score level's bonus counts at once, and may win the level.
void FSMUpdateClassic::PayStageBonus() {
    GameManager& manager = Manager();
    _outcome.paysStageBonus = true;
    _outcome.stageScore = flow::Profile().GetStageScore(Mode());
    if (IsPlayedForScore(Mode())) GlobalInfo::AddScore(manager, _outcome.stageScore);
    GameLog::LogI(fmt::format("Clear stage GameMode={}", engine::EnumName(Mode())));
    _outcome.isWin = manager.IsWinCurrentMode();
}

void FSMUpdateClassic::AdvanceStage() {
    GameManager& manager = Manager();
    _outcome.stageAdvances = true;
    if (Mode() == GameMode::Gem) {
        _outcome.clearedStage = manager.Stages().CommitNextStage(_outcome.stageScore);
        return;
    }
    const bool isPlainPlay = manager.GetGamePlay() == GamePlay::None;
    if (isPlainPlay && std::exchange(flow::Profile().IsNeedTrackFirstWinStage, false)) {
        FirebaseAnalyticsController::LogEvent(TrackingDefines::CLASSIC_FIRST_WINSTAGE);
    }
    _outcome.clearedStage = manager.Stages().CommitNextStage(isPlainPlay ? _outcome.stageScore : 0);
    _outcome.isWin = Mode() == GameMode::Score && Logic().IsWinScore();
}

void FSMUpdateClassic::CommitWin() {
    if (IsPlayedForScore(Mode())) {
        Manager().Win().CommitScoreModeWin();
    } else {
        Manager().Win().CommitGemWin();
    }
}

void FSMUpdateClassic::Reveal(PairSettlement::Due due) {
    Manager().Settlement().Reveal(due, [this](const ScorePopup& toast) { Hud().ShowBestScore(toast); });
}

void FSMUpdateClassic::Settle(engine::Vec2 pairCenter) {
    GameManager& manager = Manager();
    Reveal(Due::Settle);
    const engine::Tween rowPhase = ClassicUpdate();

    if (_outcome.paysStageBonus) {
        ShowStageClear(pairCenter);
    } else if (_outcome.isWin) {
        Hud().UpdateScoreIngame(Mode());
    }
    Reveal(Due::StageBonus);
    if (_outcome.isWin) AnnounceWin();
    ShowPraise(_outcome.isClear, _outcome.isWin);

    if (manager.RemoveLines.empty() && !_outcome.isWin && !_outcome.isClear) {
        Finish(false);
        return;
    }
    rowPhase.OnComplete([this, isWin = _outcome.isWin] { Finish(isWin); });
}

engine::Tween FSMUpdateClassic::ClassicUpdate() {
    if (const std::vector<int>& rows = Manager().RemoveLines; !rows.empty()) {
        ApplyHudScoreRule();
        View().RemoveLines(rows, _outcome.rowScores, Logic().Board());
    }
    const bool inTutorial = ZoTutorialController::IsTutorialPlaying();
    return engine::tween::Delay(Manager().Round(),
                                inTutorial ? TUTORIAL_ROW_PHASE_SECONDS : ROW_PHASE_SECONDS, [] {});
}

void FSMUpdateClassic::ShowStageClear(engine::Vec2 pairCenter) {
    GameManager& manager = Manager();
    Kavrin::SetInputBlocker(true);
    manager.AddSumScore(_outcome.stageScore);
    Hud().UpdateScoreIngame(Mode());
    View().ShowScore(manager.GetSumScore(), pairCenter,
                     engine::Guarded(manager.Round(), [&manager] { manager.SetSumScore(0); }));
    // From here on the bonus that the next stage adds to a classic score counts, as it always has: a best
    // that it beats is announced now, and the score shows it with the new board.
    Reveal(Due::StageBonus);
    if (!_outcome.stageAdvances) return;
    if (Mode() == GameMode::Gem) {
        manager.Stages().ExpectRefill();
        engine::tween::Delay(manager.Round(), GEM_STAGE_DELAY, [this] { ShowGemStage(); });
        return;
    }
    manager.Stages().ShowNextStage(_outcome.clearedStage);
}

void FSMUpdateClassic::ShowGemStage() {
    Manager().Stages().ShowNextStage(_outcome.clearedStage);
}

void FSMUpdateClassic::AnnounceWin() {
    flow::HideAudioAd();
    DialogManager::Instance().HideDialog(DialogType::Setting);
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
            manager.Win().ShowScoreModeWin();
        } else {
            manager.Win().ShowGemWin();
        }
    }
    manager.DoTransition(Zo_GameState::ChooseNumber);
}

/*
 * Credits a won level, then stops play and opens the win dialog. Each kind of win has a commit
 * half for the records and a show half for the view. The commit half must run first, because
 * ShowDialog hands over the `_wonLevel` that CreditLevel fills. `_creditedRound` is shared by both
 * commit halves, so whichever comes second in a round writes nothing.
 */
#include "game/flow/win_flow.h"

#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/save_utils.h"
#include "data/records/special_event_profiler.h"
#include "data/store/local_data.h"
#include "engine/runtime.h"
#include "engine/tween/tween.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "game/flow/stage_reports.h"
#include "game/scene/game.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/in_game_hud.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/results/dialog_win.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

using flow::Profile;

namespace {

constexpr float GEM_WIN_DELAY = 0.5f;
constexpr float RESUMED_WIN_DELAY = 1;

// The next level shows other gems or other wood, after a crash too.
void RotatePictures(GameMode mode) {
    if (mode == GameMode::Gem) {
        Profile().ResetGemCollected();
        Profile().UpdateGemSpriteIndex();
    }
    // Modes other than Gem and Block keep their pictures; for them just the profile is saved.
    if (mode == GameMode::Block) Profile().UpdateBlockSpriteIndex();
    Profile().Save();
}

}  // namespace

void WinFlow::ResumeWin() {
    _manager.SetEndGame();
    Kavrin::SetInputBlocker(true);
    // The mode is read when the delay runs out, not when it is set.
    engine::tween::Delay(_manager.Round(), RESUMED_WIN_DELAY,
                         [this] { _manager.CurrenGameMode == GameMode::Gem ? WinGame() : WinScoreMode(); });
}

void WinFlow::WinScoreMode() {
    if (!_manager.GetGameRef()) return;
    CommitScoreModeWin();
    ShowScoreModeWin();
}

void WinFlow::CommitScoreModeWin() {
    // A repeated call leaves here before anything is written, while WinScoreMode still goes on to
    // the dialog.
    if (!TakeCredit()) return;
    const Kavrin::SaveBatch together;
    GlobalInfo::NoteAddRowsLeft();
    ForgetRunningGame();
    CreditLevel();
    // Stays null outside daily games and when the day has no record, so the daily credit below
    // needs both.
    auto* day = _manager.GetGamePlay() == GamePlay::Daily ? Game::Ins().DailyChallengeDataCurrent : nullptr;
    if (day) {
        Profile().WinDaily();
        // The report gets the day before it is marked completed and reset.
        StageReports::DailyEnded(*day, day->ScoreTarget, true);
        // Reads the flag and clears it in one step, so the event is not logged again unless
        // something sets the flag anew.
        if (std::exchange(Profile().IsNeedTrackFirstWinDaily, false)) {
            FirebaseAnalyticsController::LogEvent(TrackingDefines::DAILY_CHALLENGE_FIRST_WIN);
        }
        day->IsCompleted = true;
        day->Reset();
    }
    WinRecords::ResetTracking(_manager.GetGamePlay());
}

void WinFlow::ShowScoreModeWin() {
    if (!_manager.GetGameRef()) return;
    StopPlay();
    ShowDialog(false);
}

void WinFlow::WinGame() {
    if (!_manager.GetGameRef() || _manager.isEndPlaying) return;
    CommitGemWin();
    ShowGemWin();
}

void WinFlow::CommitGemWin() {
    if (!TakeCredit()) return;
    const Kavrin::SaveBatch together;
    GlobalInfo::NoteAddRowsLeft();
    const GameMode mode = _manager.CurrenGameMode;
    GlobalInfo::AddScore(_manager, Profile().GetStageScore(mode));
    // ResumeWin has already ended the game by the time it gets here; an ordinary gem win has not.
    if (!_manager.IsEndGame) _manager.SetEndGame();
    ForgetRunningGame();
    CreditLevel();

    auto* day = Game::Ins().DailyChallengeDataCurrent;
    if (day && _manager.GetGamePlay() == GamePlay::Daily) day->jDataCurrent = {};
    // ForgetRunningGame dropped the board saved under the play type; this drops the one saved
    // under the mode.
    if (_manager.IsJourneyMode() || _manager.IsEventMode())
        SaveUtils::DeleteSave(Profile().SaveGameBoard, mode);
    if (_manager.IsJourneyMode()) StageReports::JourneyGemLevelWon();
    WinRecords::ResetTracking(_manager.GetGamePlay());
    Profile().Save();
    Kavrin::SpecialEventProfiler::Ins().Save();
}

void WinFlow::ShowGemWin() {
    const GameRef* game = _manager.GetGameRef();
    if (!game || _manager.isEndPlaying) return;
    // Set in the show half and not in the commit half: CommitGemWin followed by ShowGemWin still
    // opens the dialog, and a second ShowGemWin does nothing.
    _manager.isEndPlaying = true;
    const GameMode mode = _manager.CurrenGameMode;
    flow::HideAudioAd();
    StopPlay();
    // The mode is captured now, so the effect and the dialog agree on it whatever the manager
    // holds after the wait.
    engine::tween::Delay(_manager.Round(), GEM_WIN_DELAY, [this, mode] {
        if (mode == GameMode::Gem) Kavrin::EventDispatch::RaiseEvent("playGemPartical");
        ShowDialog(true);
    });
    game->InGameHUD->UpdateScoreIngame(mode);
}

bool WinFlow::TakeCredit() {
    // The credited round is asked whether it still lives, not compared with the current one. Once
    // it is gone, the next win can be credited.
    if (_creditedRound.IsAlive()) return false;
    _creditedRound = _manager.Round();
    return true;
}

void WinFlow::StopPlay() {
    // The game is not checked for null here; both callers do so first.
    _manager.GetGameRef()->BoardUI()->ReleaseAllChosenTile();
    Kavrin::SetInputBlocker(true);
    _manager.SetPause(true);
    _manager.SetSumScore(0);
}

void WinFlow::ForgetRunningGame() {
    SaveUtils::DeleteSave(Profile().SaveGameBoard, _manager.GetGamePlay());
    Profile().ClearSaveLastGame();
}

void WinFlow::CreditLevel() {
    if (_manager.IsJourneyMode()) {
        auto& record = Kavrin::JourneyProfileData::Ins();
        record.IsNewGame = true;
        Profile().WinJourney();
        record.Save();
    }
    // The event is credited before Record, which asks the event whether all its levels have been
    // played.
    if (_manager.IsEventMode()) Kavrin::SpecialEventProfiler::Ins().WinGame();
    // What the win dialog shows, the mechanic learnt and the way home among it, belongs to the credit.
    _wonLevel =
        WinRecords::Record(_manager.CurrenGameMode, _manager.GetGamePlay(), _manager.CurrenSubGameMode);
}

void WinFlow::ShowDialog(bool rotatePictures) {
    auto* dialog = DialogManager::Instance().GetDialog<DialogWin>(DialogType::Win);
    if (!dialog) return;
    const GameMode mode = _manager.CurrenGameMode;
    if (!_manager.IsDailyMode()) {
        // Pictures change when the player leaves the dialog, and before OnNextLevel, so the next
        // board starts from the new ones.
        dialog->OnRestart.Reconnect(_manager, [this, mode, rotatePictures] {
            if (rotatePictures) RotatePictures(mode);
            _manager.OnNextLevel();
            _manager.SetPause(false);
        });
    }
    dialog->OnClose.Reconnect(_manager, [this, mode, rotatePictures] {
        if (rotatePictures) RotatePictures(mode);
        _manager.TurnOffGameplay();
        _manager.isContinue = false;
    });
    dialog->Setup(mode, _manager.GetGamePlay(), _wonLevel);
    dialog->Show(false);
}

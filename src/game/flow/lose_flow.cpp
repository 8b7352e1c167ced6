/*
 * Takes a lost round from the last move to its end. Begin blocks input and starts a delayed
 * routine, which either offers a revive or goes straight to OnEndGame; cancelling the offer leads
 * there as well. The routine and the offer's callbacks are tied to _lostRound, which also marks
 * the loss as pending, while the game-over callbacks are tied to the manager.
 */
#include "game/flow/lose_flow.h"

#include "data/config/game_config.h"
#include "data/records/daily_challenge_save.h"
#include "data/store/local_data.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "game/scene/game.h"
#include "game/scene/game_world.h"
#include "presentation/hud/in_game_hud.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/results/dialog_game_over.h"
#include "screens/results/dialog_revive.h"
#include "services/analytics/tracking_utils.h"

namespace {

constexpr float LOSS_DELAY = 0.5f;

bool OffersRevive(GamePlay gamePlay) {
    // The play must be in the configured list and the revive switch must be on; either one alone
    // gives no offer.
    const auto plays = Kavrin::GameConfig::GetReviveDesiredModes();
    return std::ranges::find(plays, gamePlay) != plays.end() && Kavrin::GameConfig::IsReviveEnabled();
}

}  // namespace

void LoseFlow::Begin() {
    if (IsPending()) return;
    _lostRound = _manager.Round();
    flow::HideAudioAd();
    DialogManager::Instance().HideDialog(DialogType::Setting);
    Kavrin::SetInputBlocker(true);
    engine::StartRoutine(_lostRound, WaitToLoseIE());
}

engine::Routine LoseFlow::WaitToLoseIE() {
    // The pause is a minimum: if a line is still being removed after it, the dialogs wait frame by
    // frame until that is done.
    co_await engine::WaitSeconds(LOSS_DELAY);
    while (_manager.IsRemovingLine) co_await engine::NextFrame();
    CheckPopupLoseDialogue();
}

void LoseFlow::CheckPopupLoseDialogue() {
    Kavrin::EventDispatch::RaiseEvent(Kavrin::Event::Lose);
    _manager.SetPause(true);

    auto& dialogs = DialogManager::Instance();
    const engine::Handle<Kavrin::DialogRevive> offer =
        OffersRevive(_manager.GetGamePlay()) ? dialogs.GetDialog<Kavrin::DialogRevive>(DialogType::Revive)
                                             : nullptr;
    if (!offer) {
        OnEndGame(true);
        return;
    }
    // An offer already on screen keeps the callbacks it has.
    if (dialogs.IsShowingDialog(DialogType::Revive)) return;
    offer->OnCancel = engine::Guarded(_lostRound, [this, offer] {
        OnEndGame(false);
        offer->TrackingCancel();
    });
    offer->OnRevive = engine::Guarded(_lostRound, [this, offer] {
        Revive();
        offer->TrackingRevive();
    });
    offer->Show(true);
}

void LoseFlow::Revive() {
    // The free continue that it spends is stored with the add-row that it gives.
    const Kavrin::SaveBatch together;
    // Ends the pending state, so that Begin accepts the next loss of the revived game.
    _lostRound = {};
    _manager.SetPause(false);
    Kavrin::SetInputBlocker(false);
    flow::Profile().UpdateFreeContinue();
    // Set, not added: whatever was left, the player goes on with exactly 1. It has to precede the
    // HUD update and the save, which follow it.
    GlobalInfo::Info().NumAdds = 1;
    if (const GameRef* game = _manager.GetGameRef()) game->InGameHUD->UpdateBoosterNumbers();
    GlobalInfo::SaveGame();
}

void LoseFlow::OnEndGame(bool loseAnimation) {
    const GameRef& game = *_manager.GetGameRef();
    // The lose dialog reports the counters after the add-rows have been put back.
    GlobalInfo::NoteAddRowsLeft();
    if (!_manager.IsEndGame) _manager.SetEndGame();
    if (_manager.IsEventMode()) TrackingUtils::LoseEvent();
    if (_manager.IsJourneyMode()) TrackingUtils::LoseJourney();
    GlobalInfo::InitDefaultAdds();
    game.GameWorld->SetVisibleTextureCamera(true);

    auto* dialog = DialogManager::Instance().GetDialog<DialogGameOver>(DialogType::GameOver);
    if (!dialog) return;
    // Showing the dialog resets the game, so these two outlast the round.
    dialog->OnRestart.Reconnect(_manager, [this] {
        _manager.SetPause(false);
        _manager.OnRestart();
    });
    dialog->OnHome.Reconnect(_manager, [this] { OnHome(); });
    // The score is read while the round still stands, before showing the dialog resets the game.
    // Without a dialog the function has already returned, with the add-rows put back.
    dialog->Setup(game.InGameHUD->GetHUDScore(), _manager.CurrenGameMode, _manager.GetGamePlay(),
                  loseAnimation);
    dialog->ShowWithParams(_manager.CurrenGameMode, _manager.GetGamePlay());
}

void LoseFlow::OnHome() {
    auto* day = Game::Ins().DailyChallengeDataCurrent;
    // The day's record can be set during another kind of play, so the play is checked too before
    // its current data is cleared.
    if (day && _manager.GetGamePlay() == GamePlay::Daily) day->jDataCurrent = {};
    _manager.TurnOffGameplay();
    _manager.isContinue = false;
}

/*
 * Takes the booster that the manager holds and applies it to the rules, the stock and the view. An
 * add-row changes the rules at once, then plays a sequence under an input block; EndAdd lifts the
 * block and returns to ChooseNumber. A hint finishes within the call: it spends one, scrolls back
 * to the one already shown, or points to the add button when no pair exists.
 */
#include "game/flow/states/fsm_use_booster.h"

#include "core/audio/sound_manager.h"
#include "core/haptics/haptic_manager.h"
#include "engine/tween/tween.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/global_info.h"
#include "game/flow/states/booster_onboarding.h"
#include "game/scene/game.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_board_item.h"
#include "presentation/board/zo_board_item_object.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/auto_hint_add_booster.h"
#include "presentation/hud/booster_bar.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

namespace {

constexpr float ADD_SOUND_DELAY = 0.1f;
constexpr float HINT_VOLUME = 0.8f;

}  // namespace

void FSMUseBooster::OnBegin(IGameState* /*lastState*/) {
    // Taking the booster leaves None behind, so entering again without a new choice falls to the
    // default case and goes straight back.
    const Booster booster = std::exchange(Manager().CurrentBooster, Booster::None);
    Hud().ShowBoosterGuide(booster);
    switch (booster) {
        case Booster::Add: UseAdd(); break;
        case Booster::Hint: UseHint(); break;
        default: Manager().DoTransition(Zo_GameState::ChooseNumber);
    }
}

void FSMUseBooster::UseAdd() {
    ZoGameBoardUI& view = View();
    view.ReleaseAllChosenTile();
    Kavrin::SetInputBlocker(true);
    SoundManager::Instance().PlaySoundClick(true);
    engine::tween::Delay(Manager().Round(), ADD_SOUND_DELAY,
                         [] { SoundManager::Instance().Play(SoundManager::SOUND_NUMBER_ADD, 1); });
    BoosterOnboarding::OnAddPressed(Hud());
    // The tutorial's steps decide which booster is offered; its Hint stays grey until a step offers it.
    if (ZoTutorialController::IsTutorialPlaying()) {
        Hud().Boosters().SetHighlightBooster(Booster::Add, false);
    } else {
        Hud().SetOutOfHint(false);
    }
    Hud().AutoHintAddBooster().OnTouchAddButton();

    const bool withWoodAndGems = Mode() == GameMode::Gem || Mode() == GameMode::Block;
    // A clear stage adds no cells, but the empty list still runs through the sequence, whose end
    // unblocks the input.
    const CellList cells = Logic().IsClearStage() ? CellList() : Logic().Fill(withWoodAndGems);
    // Collected before the view's Append, so the first scan passes over the old tiles only.
    const auto tilesInPlay =
        view.DynamicBoard().ToList([](const auto& tile) { return tile && tile->obj->IsActive(); });
    // UseAdd comes first in the test so that it runs whether or not a pair has been eaten.
    if (GlobalInfo::UseAdd() && !view.IsEatAtLeastOnePair()) {
        FirebaseAnalyticsController::LogEvent(TrackingDefines::PLAY_ADD_ROW_FIRST_MOVE);
    }

    const engine::Sequence sequence(Manager().Round());
    sequence.Append(view.DOScan(tilesInPlay));
    sequence.Append(view.Append(cells, true));
    // FillItem is read while the sequence is being built, after the call to Append above, not when
    // the scan starts to play.
    sequence.Append(view.DOScan(view.FillItem()));
    sequence.AppendCallback([this] { EndAdd(); });

    Hud().UpdateBoosterNumbers();
    if (GlobalInfo::Info().NumAdds == 0) Hud().SetEnableBooster(Booster::Add, false);
    // The search comes after Fill, so it tells whether a pair exists with the new cells counted.
    if (!Logic().FindHint()) BoosterOnboarding::OnStillNoPair(Hud());
}

void FSMUseBooster::EndAdd() {
    Kavrin::SetInputBlocker(false);
    Manager().DoTransition(Zo_GameState::ChooseNumber);
    if (auto* tutorial = Manager().TutorialController()) tutorial->CompleteOne();
}

void FSMUseBooster::UseHint() {
    GameManager& manager = Manager();
    View().ReleaseAllChosenTile();
    const std::optional<HintPair> hint = Logic().FindHint();
    if (hint && !manager.showingHintConnector) View().DrawHintConnector(hint->from, hint->to, true);
    HapticManager::Instance().Play(HapticManager::HTC_BUTTON_CLICK);

    // SpendHintOn clears this permission, so pressing again while it is withheld spends nothing
    // and leads back to the tiles on show.
    if (!manager.CanGetNewHint()) {
        ScrollBackToHint();
    } else {
        View().ReleaseAllNumberFrame();
        hint ? SpendHintOn(*hint) : PointToAdd();
    }
    if (auto* tutorial = manager.TutorialController()) tutorial->CompleteOne();
    manager.DoTransition(Zo_GameState::ChooseNumber);
}

void FSMUseBooster::SpendHintOn(const HintPair& hint) {
    GameManager& manager = Manager();
    SoundManager::Instance().Play(SoundManager::SOUND_HINT_APPLY, HINT_VOLUME);
    Game::Ins().StartRoutine(GlobalInfo::UseHintIE());
    View().EnableHint(hint.from, hint.to);
    Hud().UpdateBoosterNumbers();
    manager.SetCanGetNewHint(false);
    // Only plain play counts against the streak; a hint in any other kind of game leaves it alone.
    if (manager.GetGamePlay() == GamePlay::None)
        flow::BreakStreak(flow::Profile().ConsecutiveStagesWinWithoutHint);
    if (auto* tracking = manager.TrackingData()) ++tracking->HintUsed;
}

void FSMUseBooster::PointToAdd() {
    Hud().Boosters().ResetAddScale();
    if (BoosterOnboarding::IsActive()) {
        BoosterOnboarding::CheckHandHint(Hud(), Logic().IsClearStage());
        return;
    }
    SoundManager::Instance().Play(SoundManager::SOUND_HINT_NONE, 1);
    Hud().AutoHintAddBooster().OnTouchHintButton();
}

void FSMUseBooster::ScrollBackToHint() {
    SoundManager::Instance().Play(SoundManager::SOUND_HINT_APPLY, HINT_VOLUME);
    const auto& shown = View().HintHighlightTiles();
    // Two tiles make a complete hint, and the check also keeps front() off an empty list. For
    // tiles with y 4 and 6, listed in that order, the view scrolls to 4.
    if (shown.size() == 2) View().View().ScrollToLine(shown.front().y);
}

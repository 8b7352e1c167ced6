/*
 * Lets the player choose two tiles and settles what becomes of them. Refresh wires the board
 * view's events to this state. One tap selects a tile, a second tap on it lets it go, and a tap on
 * another tile asks the logic to combine the two. A match leaves its result and its tiles in the
 * manager and moves on to ClassicUpdate; a mismatch stays here, with a shake or with the second
 * tile as the new choice. After either, the help for a stuck player is looked at again.
 */
#include "game/flow/states/fsm_choose_number.h"

#include "core/audio/sound_manager.h"
#include "core/haptics/haptic_manager.h"
#include "core/log/game_log.h"
#include "data/defines.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/store/local_data.h"
#include "engine/draw/image.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/lose_flow.h"
#include "game/flow/states/booster_onboarding.h"
#include "presentation/board/zo_board_item.h"
#include "presentation/board/zo_board_item_object.h"
#include "presentation/board/zo_game_animation.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/auto_hint_add_booster.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

namespace {

constexpr float SHAKE_SECONDS = 0.25f;

CellPos PlaceOf(const ZoBoardItem& tile) {
    return {tile.x, tile.y};
}

}  // namespace

void FSMChooseNumber::Refresh() {
    GameState::Refresh();
    if (!HasGame()) return;
    // The old handlers go first, so that a repeated Refresh does not make one tap count twice.
    View().ClearChooseNumberAction();
    View().OnChooseNumber.Connect(*this, [this](ZoBoardItem& tile) { OnChooseNumber(tile); });
    View().OnReleaseChoosed.Connect(*this, [this] { ReleaseAllChoose(); });
    View().CombinateChecker = [this](const ZoBoardItem& a, const ZoBoardItem& b) {
        return CheckCombinate(a, b);
    };
}

void FSMChooseNumber::OnBegin(IGameState* /*lastState*/) {
    _lastChose = nullptr;
    Manager().SetEnableInput(true);
    GameLog::LogI("[GameState]  FSMChooseNumber OnBegin");
    if (!HasGame()) return;

    auto& journey = Kavrin::JourneyProfileData::Ins();
    const bool isNewJourneyGame = Manager().IsJourneyMode() && journey.IsNewGame;
    // A cleared board is not a loss, and a journey game that has just begun is not tested for one.
    // The new-game flag is read above because it is cleared further down.
    if (!isNewJourneyGame && !Logic().IsClearStage() && Logic().IsLose()) Manager().Loss().Begin();

    // The loss begun above may have ended the game; the new-game flags then keep their values.
    if (Manager().IsEndGame) return;
    // The exchange clears the flag and answers its old value, so the record is saved on the first
    // entry of a new game and not on each return to this state.
    if (Manager().IsJourneyMode() && std::exchange(journey.IsNewGame, false)) journey.Save();
    auto& event = Kavrin::SpecialEventProfiler::Ins();
    if (Manager().IsEventMode() && std::exchange(event.IsNewGame, false)) event.Save();
}

void FSMChooseNumber::OnChooseNumber(ZoBoardItem& tile) {
    // Resuming from a pause switches the board's input on whichever state is current.
    if (!HasGame() || !Manager().IsWaitingForPlayer()) return;
    SoundManager::Instance().Play(SoundManager::SOUND_CHO0SE_NUMBER, 1);
    if (Manager().showingHintConnector) Kavrin::EventDispatch::RaiseEvent(Kavrin::Event::HideHintConnector);
    if (ZoTutorialController::IsTutorialPlaying()) View().DisableTutorialHand();
    // With a booster chosen, the tap does not select a tile here.
    if (Manager().CurrentBooster == Booster::None) OnNormalChoose(tile);
}

void FSMChooseNumber::OnNormalChoose(ZoBoardItem& tile) {
    if (!_lastChose || _lastChose.Get() == &tile) {
        // Taken before _lastChose changes: an empty choice means select, the same tile again means
        // let go.
        const bool select = !_lastChose;
        _lastChose = select ? &tile : nullptr;
        tile.obj->SetSelect(select);
        return;
    }
    GameManager& manager = Manager();
    // Whatever the pair and the hand's hint after it write reaches the disk once, with both.
    const Kavrin::SaveBatch together;
    ZoBoardItem& first = *_lastChose;
    // Read before the tiles are combined, so the connector in TakePair is drawn from the cells as
    // they were before the match.
    const HintPair cells{Logic().Board().Get(first.x, first.y), Logic().Board().Get(tile.x, tile.y)};
    // Emptied first, so that the list holds no rows of an earlier pair.
    manager.RemoveLines.clear();
    manager.CombinteResult = Logic().Combine(first.x, first.y, tile.x, tile.y, manager.RemoveLines);
    if (manager.CombinteResult == NumberCombineResult::WRONG_COMBINE) {
        RefusePair(first, tile);
    } else {
        TakePair(first, tile, cells);
    }
    CheckHandHint();
}

// Answers the view's question whether two tiles would match. Unlike OnNormalChoose it stores no
// result in the manager and does not leave the state.
bool FSMChooseNumber::CheckCombinate(const ZoBoardItem& it1, const ZoBoardItem& it2) {
    const auto result = Logic().Combine(it1.x, it1.y, it2.x, it2.y, Manager().RemoveLines, true);
    return result != NumberCombineResult::WRONG_COMBINE;
}

void FSMChooseNumber::ReleaseAllChoose() {
    _lastChose = nullptr;
    if (!HasGame()) return;
    View().ReleaseAllNumberFrame(ChooseFrame::Normal);
    View().UnselectAllTiles();
}

// The transition comes last because the items, the result and the distance must be in the manager
// by then. _lastChose is left set and is cleared by the next OnBegin.
void FSMChooseNumber::TakePair(ZoBoardItem& first, ZoBoardItem& second, const HintPair& cells) {
    GameManager& manager = Manager();
    if (auto* tracking = manager.TrackingData()) ++tracking->PairMatched;
    first.obj->SetSelect(false);
    manager.CombinateItems = {&first, &second};
    View().DisableHintHighlight();
    // A hint's connector that is already on screen is kept instead of being drawn again.
    if (!manager.showingHintConnector) View().DrawHintConnector(cells.from, cells.to, false);
    manager.SetCanGetNewHint(true);
    manager.distanceType = ClassifyDistance(PlaceOf(first), PlaceOf(second));
    manager.DoTransition(Zo_GameState::ClassicUpdate);
}

// With a shake, both tiles stay selected and input is blocked until EndShake. Without one, the
// first tile is let go and the second becomes the choice, so the next tap pairs with it.
void FSMChooseNumber::RefusePair(ZoBoardItem& first, ZoBoardItem& second) {
    const engine::Sequence shake = ShakeNumberBetweenTwoItems(second, first, SHAKE_SECONDS);
    if (shake) Kavrin::SetInputBlocker(true);
    second.obj->SetSelect(true);
    first.obj->SetSelect(shake.IsActive());
    if (!shake) {
        _lastChose = &second;
        return;
    }
    // Hooked to the kill and not to the completion, so that a shake which is cut short lifts the
    // input blocker as well.
    shake.OnKill([this] { EndShake(); });
    HapticManager::Instance().Play(HapticManager::HTC_MATCH_FAILED);
}

// Shakes what stands between two tiles whose values would match. The answer is an empty sequence
// when the values do not match or when nothing active lies between them, and RefusePair reads that
// as no shake.
engine::Sequence FSMChooseNumber::ShakeNumberBetweenTwoItems(const ZoBoardItem& first,
                                                             const ZoBoardItem& second, float duration) {
    const BoardGrid& board = Logic().Board();
    if (!ValidMatch(board.Get(first.x, first.y).value, board.Get(second.x, second.y).value)) return {};
    engine::Sequence shake;
    for (const CellPos at : PlacesBetween(PlaceOf(first), PlaceOf(second))) {
        const ZoBoardItemData cell = board.Get(at.x, at.y);
        const auto tile = View().DynamicBoard().Get(at.x, at.y);
        if (!cell.active || !tile) continue;
        // Created with the first tile that shakes, so an existing sequence holds at least one.
        // With three places between and one of them inactive, two tiles shake at the same time.
        if (!shake) shake = engine::Sequence(Manager().Round());
        const auto& face =
            cell.tileType == TileType::Block ? tile->obj->WoodBlock() : tile->obj->NumberRenderer();
        shake.Join(ZoGameAnimation::DoShakeNumber(face.GetNode(), duration));
    }
    return shake;
}

void FSMChooseNumber::EndShake() {
    ReleaseAllChoose();
    const bool dailyIsWon =
        Kavrin::Defines::Ins().isWonDailyToday && Manager().GetGamePlay() == GamePlay::Daily;
    // Input is given back only when nothing else blocks it: a daily game already won today or the
    // manager's own hold keeps the blocker on.
    Kavrin::SetInputBlocker(dailyIsWon || Manager().HoldsInputBlocker());
}

// With no pair left, a new player is pointed at Hint at once; later the add-row tip comes after a wait.
void FSMChooseNumber::CheckHandHint() {
    auto& profile = flow::Profile();
    const bool stuck = !HasMoveOrIsClear();
    if (!BoosterOnboarding::IsActive()) {
        if (stuck) Hud().AutoHintAddBooster().CheckWaitForHint();
    } else if (stuck && !_checkShowHandHint) {
        // Keeps the hand from being shown again at each tap while the player stays stuck. Raising
        // canShowTip lets the next Hint that finds nothing show the bubble.
        _checkShowHandHint = true;
        profile.canShowTip = true;
        Hud().ShowHandHint(Booster::Hint);
    } else if (profile.checkBooster != BoosterOnboarding::NO_TIP) {
        // Reached when a move exists, but also while still stuck once the hand has been shown. It
        // allows the hand to appear again.
        _checkShowHandHint = false;
        profile.checkBooster = BoosterOnboarding::NO_TIP;
    }
}

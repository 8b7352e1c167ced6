/*
 * Screens a press on a tile through several gates and answers whether the board may act on it.
 * Admits first asks IsOnScreen, then tests dialogs, line removal and the board's own input switch,
 * and lets a running tutorial have the last word. WatchLastPair sees just the taps that passed all
 * of this in the tutorial's last step, and its memory of the first tile lasts between presses.
 */
#include "presentation/board/tap_gate.h"

#include "core/log/game_log.h"
#include "core/screen/rect_ex.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_world.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/play.h"
#include "presentation/tutorial/in_game_hud_tutorial.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/dialogs/dialog_manager.h"

using namespace engine;

namespace {

constexpr Vec2 POINTER_PROBE_SIZE{0.1f, 0.1f};
constexpr std::array BLOCKING_DIALOGS{
    DialogType::Win,
    DialogType::Common,
    DialogType::Setting,
    DialogType::RateUs,
    DialogType::CustomTheme,
    DialogType::GameOver,
    DialogType::MechanicTutorial,
    DialogType::JoinFacebookGroup,
};

}  // namespace

bool TapGate::IsDialogInTheWay() {
    return std::ranges::any_of(
        BLOCKING_DIALOGS, [](DialogType type) { return DialogManager::Instance().IsShowingDialog(type); });
}

bool TapGate::Admits(const ZoBoardItem& item) {
    const bool onScreen = IsOnScreen(item);
    bool accepted = onScreen;
    // There is no early exit here, so a single press can log several reasons; `accepted` can fall
    // to false but never rise again. A tile off screen fails the first two conditions and is
    // refused without those two messages.
    const auto refuseIf = [&accepted](bool condition, std::string_view reason) {
        if (!condition) return;
        GameLog::LogI(reason);
        accepted = false;
    };
    refuseIf(onScreen && IsDialogInTheWay(), "Flow: can not touch when is showing dialog");
    refuseIf(onScreen && GameManager::Ins().IsRemovingLine, "Flow: can not touch when is removing line");
    refuseIf(!_board.EnableInput(), "Flow: can not touch when is EnableInput is false");

    const ZoTutorialController* tutorial = _board.TutorialController();
    if (!accepted || !tutorial) return accepted;
    if (!tutorial->IsValidChoose(item.x, item.y)) return false;
    if (tutorial->IsLastStep()) WatchLastPair({item.x, item.y});
    return true;
}

bool TapGate::IsOnScreen(const ZoBoardItem& item) const {
    // During a tutorial a visible row is enough. Otherwise both the tile and the pointer must meet
    // the world's window, and a missing world or window refuses the press.
    if (ZoTutorialController::IsTutorialPlaying()) return _board.View().IsLineViewPort(item.y);
    const Kavrin::RectEx* window = Play::World() ? Play::World()->GetRectEx() : nullptr;
    const Rect pointer = Rect::FromSize(ScreenToWorld(Global<Input>().Position()), POINTER_PROBE_SIZE);
    return window && window->IsIntersectRect(item.obj->GetNode().WorldRect()) &&
           window->IsIntersectRect(pointer);
}

// Once the last pair is taken the tutorial ends by itself, and skipping it as well would end it twice.
void TapGate::WatchLastPair(CellPos tapped) {
    // Tapping (2,3) stores it, tapping (2,3) again forgets it, and tapping another tile instead
    // completes the pair and disables the skip button.
    if (!_lastPairFirstItem) {
        _lastPairFirstItem = tapped;
        GameLog::LogC(Format("@Jorn: ChooseLastPairFirstItem({0}, {1})", tapped.x, tapped.y));
        const auto [first, second] =
            _board.TutorialController()->GetPairIndexes().value_or(std::array{tapped, tapped});
        const CellPos other = first == tapped ? second : first;
        GameLog::LogC(Format("@Jorn: LastPairSecondItem initialized = ({0}, {1})", other.x, other.y));
    } else if (_lastPairFirstItem == tapped) {
        _lastPairFirstItem.reset();
        GameLog::LogC(Format("@Jorn: LastPairFirstItem reset? : {0}", true));
    } else if (auto* hud = dynamic_cast<InGameHUDTutorial*>(_board.GetInGameHUD())) {
        hud->DisableSkipButton();
    }
}

/*
 * Connects the game flow to the board on screen. Most calls go straight on to a part such as the
 * hints, the labels or the animations, while the state that they share stays here: the tiles, the
 * highlighted tiles and the owner of running animations. A tap passes ChooseNumber and its gate
 * before listeners of OnChooseNumber hear of it. SetBoard and ResetBoard stop the effects before
 * they touch the tiles that those effects use. Init has to come first, because it supplies the HUD
 * that ShowScore uses without a check.
 */
#include "presentation/board/zo_game_board_ui.h"

#include "core/events/event_dispatch.h"
#include "core/input/custom_input.h"
#include "core/pools/scene_object_pooling.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "game/flow/game_manager.h"
#include "presentation/board/board_animations.h"
#include "presentation/board/board_hints.h"
#include "presentation/board/board_labels.h"
#include "presentation/board/hint_connector.h"
#include "presentation/board/pair_clear.h"
#include "presentation/board/world_list_view.h"
#include "presentation/common/play.h"
#include "presentation/hud/hud_effects.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/tutorial_board.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

using namespace engine;
using Kavrin::EventDispatch;

namespace {

struct LastGemFlag {
    bool isLast = false;
};

}  // namespace

REGISTER_COMPONENT(ZoGameBoardUI);

void ZoGameBoardUI::Describe(Fields& fields) {
    GridBoardUI::Describe(fields);
    fields("boardItemTemplate", _boardItemTemplate)("bonusPool", _bonusPool);
    fields("numberColors", _numberColors)("classicNumberColors", _classicNumberColors);
    fields("view", _view)("labels", _labels)("hints", _hints)("pairClear", _pairClear);
    fields("animations", _animations)("tutorialBoard", _tutorialBoard);
}

// One flag for the whole program, not one per board, and writable through the reference even when
// no board exists.
bool& ZoGameBoardUI::LastGemSoundEffect() {
    return Global<LastGemFlag>().isLast;
}

// The board listens for all its tiles: a long one has over a thousand, and those out of view are switched
// off.
void ZoGameBoardUI::OnEnable() {
    const auto block = [this](bool blocked) {
        _tiles.ForEach([blocked](auto& tile) { tile.SetInputBlock(blocked); });
    };
    const auto hideConnectors = [this] { _tiles.ForEach(&ZoBoardItemObject::FadeHintConnectors); };
    const auto changeTheme = [this] { _tiles.ForEach(&ZoBoardItemObject::OnThemeChanged); };
    // The board hears these events only while it is enabled; OnDisable ends the subscriptions.
    EventDispatch::AddEvent(*this, block, Kavrin::Event::SetInputBlocker);
    EventDispatch::AddEvent(*this, hideConnectors, Kavrin::Event::HideHintConnector);
    EventDispatch::AddEvent(*this, changeTheme, Play::UPDATE_THEME);
}

void ZoGameBoardUI::OnDisable() {
    EventDispatch::RemoveEvent(*this);
}

void ZoGameBoardUI::Init(InGameHUD& hud, GameMode mode) {
    _inGameHUD = hud;
    _mode = mode;
    _view->SetGameMode(mode, *this);
    _view->SetInput(hud.Input());
    _labels->Init(hud, mode);
    // NumberOfColors counts whichever set is left here, so in these modes it answers for the
    // classic colours.
    if (mode != GameMode::Dynamic && mode != GameMode::Survival) _numberColors = _classicNumberColors;
}

void ZoGameBoardUI::SetBoard(const BoardGrid& data) {
    // The first board also makes the viewport's extra rows.
    if (DynamicBoard().Height() == 0) _view->Clear();
    // This comes before Build, since the old frames, lines and tweens still refer to the tiles
    // that Build replaces.
    StopEffects();
    _tiles.Build(data);
    UpdateDisplayOfExtraLines();
    _labels->UpdateDailyTarget();
    // A removal that cleared the last board of a won level has left the touch tracker off.
    BlockInput(true);
}

void ZoGameBoardUI::ResetBoard() {
    StopEffects();
    _tiles.Reset();
    _view->Clear();
}

void ZoGameBoardUI::StopEffects() {
    // Renewing ends the owner that Showing gave out, and with it the animations tied to the old
    // board. Later callers get a fresh owner.
    _showing.Renew();
    _hints->Reset();
    _animations->Reset();
    // The tiles are not unselected one by one as in UnselectAllTiles, because both callers rebuild
    // or reset them right afterwards.
    tilesOnHighlight.clear();
    GameManager::Ins().showingHintConnector = false;
    // Bonuses still in flight go back at once; a board may have no such pool.
    if (_bonusPool) _bonusPool->Pool().GetBackAll();
}

void ZoGameBoardUI::UpdateDisplayOfExtraLines() {
    _view->Lines().SetEnableExtraLines(true);
}

void ZoGameBoardUI::UpdateStage(GameMode mode) {
    _labels->UpdateStage(mode);
}

bool ZoGameBoardUI::IsReady() const {
    // The HUD is tested before it is used, so the answer is false before Init rather than a
    // failure.
    const bool takesTaps = _enableInput && _inGameHUD && !_inGameHUD->IsInputBlock() &&
                           !GameManager::Ins().IsRemovingLine && !TapGate::IsDialogInTheWay();
    // Only live tiles count: one whose block has faded in to 0.4 keeps the board from being ready,
    // while cleared numbers and empty slots are ignored.
    const auto isAppearing = [](const Handle<ZoBoardItem>& item) {
        return item->obj->IsActive() && item->obj->WoodBlock().Alpha() < 1;
    };
    // With a tutorial running, the board is ready only when a step has begun, with an index of 0
    // or more, and that step names a pair. Without a tutorial this is false and holds nothing up.
    const bool outsideScript = _tutorialController && (_tutorialController->CurrentTutorialIndex() < 0 ||
                                                       !_tutorialController->GetPairIndexes());
    // The search through the grid comes last, so it is skipped whenever a cheaper test has already
    // said no.
    return takesTaps && !outsideScript && !_view->IsMoving() && !DynamicBoard().First(isAppearing);
}

// Drops the hooks of the game flow together. Calling an empty CombinateChecker throws
// std::bad_function_call, so it must be set again or tested before use.
void ZoGameBoardUI::ClearChooseNumberAction() {
    OnChooseNumber.Clear();
    OnReleaseChoosed.Clear();
    CombinateChecker = nullptr;
}

void ZoGameBoardUI::SetEnableInput(bool enable) {
    _enableInput = enable;
    _view->SetEnableScroll(enable);
}

// Does nothing before Init, when there is no touch tracker to switch.
void ZoGameBoardUI::BlockInput(bool active) {
    if (_inGameHUD) _inGameHUD->Input().SetEnabled(active);
}

void ZoGameBoardUI::ChooseNumber(ZoBoardItem& item) {
    // A tap that the gate turns down ends here without a signal.
    if (_gate.Admits(item)) OnChooseNumber(item);
}

void ZoGameBoardUI::UnselectAllTiles() {
    // The list is emptied before the loop and the loop runs over the old contents, so SetSelect
    // can change tilesOnHighlight without upsetting the iteration. Empty handles are skipped.
    for (const auto& tile : std::exchange(tilesOnHighlight, {})) {
        if (tile) tile->SetSelect(false);
    }
}

void ZoGameBoardUI::SetEnableChooseFrame(ZoBoardItem& item, bool enable, ChooseFrame kind) {
    _hints->SetEnableChooseFrame(item, enable, kind);
}

void ZoGameBoardUI::ReleaseAllNumberFrame() {
    _hints->ReleaseAllNumberFrame();
}

void ZoGameBoardUI::ReleaseAllNumberFrame(ChooseFrame kind) {
    _hints->ReleaseAllNumberFrame(kind);
}

void ZoGameBoardUI::EnableHint(const ZoBoardItemData& cell1, const ZoBoardItemData& cell2) {
    _hints->EnableHint(cell1, cell2);
}

void ZoGameBoardUI::DisableHintHighlight() {
    _hints->DisableHintHighlight();
}

const CellList& ZoGameBoardUI::HintHighlightTiles() const {
    return _hints->HintHighlightTiles();
}

void ZoGameBoardUI::DrawHintConnector(const ZoBoardItemData& cell1, const ZoBoardItemData& cell2,
                                      bool fromBooster) {
    // The view is told about the row with the smaller y before the line is drawn: for cells in
    // rows 7 and 4 that is row 4.
    _view->KeepShown(std::min(cell1.y, cell2.y));
    HintConnector::Draw(DynamicBoard(), CellPos::Of(cell1), CellPos::Of(cell2), fromBooster);
}

void ZoGameBoardUI::DestroyExistedHintConnectors() {
    // Goes through all the items in view, so the caller need not remember which pair was joined.
    HintConnector::Destroy(_tiles.GetAllItemsInView());
}

void ZoGameBoardUI::Combine(ZoBoardItem& it1, ZoBoardItem& it2, int score, bool hasLineRemove,
                            Action onComplete) {
    _pairClear->Combine(it1, it2, score, hasLineRemove, std::move(onComplete));
}

void ZoGameBoardUI::RemoveLines(const std::vector<int>& rows, const std::vector<int>& scores,
                                const BoardGrid& board) {
    _animations->RemoveLines(rows, scores, board);
}

Sequence ZoGameBoardUI::DORemoveLines(const std::vector<int>& rows) {
    return _animations->DORemoveLines(rows);
}

Sequence ZoGameBoardUI::Append(const CellList& cells, bool withTransition) {
    return _animations->Append(cells, withTransition);
}

Sequence ZoGameBoardUI::DOScan(const TileList& tiles) {
    return _animations->DOScan(tiles);
}

Sequence ZoGameBoardUI::DOSpawnContinous(const TileList& tiles) {
    return _animations->DOSpawnContinous(tiles);
}

void ZoGameBoardUI::ShowScore(int score, Vec2 position, Action onDone) {
    // Needs the HUD from Init; there is no check for null here.
    _inGameHUD->Effects().ShowScore(score, position, std::move(onDone));
}

void ZoGameBoardUI::StartTutorial(ZoTutorialController& controller) {
    // From here on IsReady also asks this controller whether its script allows a tap.
    _tutorialController = controller;
}

void ZoGameBoardUI::SetTutorialBoard(const BoardGrid& next) {
    if (_tutorialBoard) _tutorialBoard->SetTutorialBoard(next);
}

void ZoGameBoardUI::SetTutorialHint(const ZoBoardItemData& cell1, const ZoBoardItemData& cell2, int step) {
    if (_tutorialBoard) _tutorialBoard->SetTutorialHint(cell1, cell2, step);
}

void ZoGameBoardUI::DisableTutorialHand() {
    if (_tutorialBoard) _tutorialBoard->DisableTutorialHand();
}

void ZoGameBoardUI::SetHighlightItem(int fromX, int toX, int fromY, int toY, bool on) {
    if (_tutorialBoard) _tutorialBoard->SetHighlightItem(fromX, toX, fromY, toY, on);
}

// Scans the tiles instead of keeping a count. A cleared 7 still answers 7 for Number while
// IsActive is false, and one such tile is enough.
bool ZoGameBoardUI::IsEatAtLeastOnePair() const {
    // An empty slot is inactive too, but was never part of a pair.
    return std::ranges::any_of(_tiles.GetAllItemsInView(), [](const auto& item) {
        return !item->obj->IsActive() && item->obj->Number() > 0;
    });
}

// Code that reaches the board through the base class gets this exception too, so it has to work
// with DynamicBoard.
const TileGrid& ZoGameBoardUI::Board() const {
    throw std::logic_error("Use DynamicBoard instead");
}

// The new tile becomes a child of the board's node. It shows no particular cell until its Init is
// called.
ZoBoardItemObject& ZoGameBoardUI::CreateBoardItemObject() {
    return *Handle(_boardItemTemplate.Instantiate<ZoBoardItemObject>(&GetNode()));
}

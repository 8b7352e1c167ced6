#pragma once

#include <functional>
#include <vector>

#include "data/types/game_mode.h"
#include "engine/base/signal.h"
#include "engine/layout/prefab.h"
#include "game/board/board_grid.h"
#include "presentation/board/board_tiles.h"
#include "presentation/board/grid_board_ui.h"
#include "presentation/board/tap_gate.h"
#include "presentation/board/zo_choose_frame.h"

class BoardAnimations;
class BoardHints;
class BoardLabels;
class InGameHUD;
class PairClear;
class SceneObjectPooling;
class TutorialBoard;
class WorldListView;
class ZoTutorialController;

/// The board of one game on screen, as the game flow drives it. It holds no rule. The work is done by its
/// parts: the tiles, the tap gate, the viewport, the hints, the animations and the tutorial's hand.
class ZoGameBoardUI final : public GridBoardUI<ZoBoardItem, ZoBoardItemObject> {
public:
    /// Set by the profile when the gem being collected is the last one needed.
    static bool& LastGemSoundEffect();

    /// A tap that passed the gate.
    engine::Signal<ZoBoardItem&> OnChooseNumber;
    /// Asks the game flow to drop its chosen tile.
    engine::Signal<> OnReleaseChoosed;
    std::function<bool(const ZoBoardItem&, const ZoBoardItem&)> CombinateChecker;
    void ClearChooseNumberAction();

    void Init(InGameHUD& hud, GameMode mode);
    /// Rebuilds every tile from the rules' grid.
    void SetBoard(const BoardGrid& data);
    /// No tiles, frames or lines are left, and what was still animating on them stops.
    void ResetBoard();
    void Clear() { ResetBoard(); }
    void ClearForNextStage() { ResetBoard(); }
    void UpdateStage(GameMode mode);
    void UpdateDisplayOfExtraLines();

    GameMode Mode() const { return _mode; }
    int NumberOfColors() const { return _numberColors.Count(); }
    WorldListView& View() const { return *_view; }
    /// Null before Init.
    InGameHUD* GetInGameHUD() const { return _inGameHUD.Get(); }
    BoardTiles& Tiles() { return _tiles; }
    const TileGrid& DynamicBoard() const { return _tiles.Grid(); }
    /// The tiles written by the last Append.
    const TileList& FillItem() const { return _tiles.FillItem(); }
    BoardHints& Hints() const { return *_hints; }
    BoardLabels& Labels() const { return *_labels; }
    BoardAnimations& Animations() const { return *_animations; }
    /// The owner of the animations of the tiles now on the board; it ends when they are replaced.
    engine::Owner Showing() const { return _showing; }
    /// The cells as the tiles on the scene show them.
    BoardGrid ShownBoard() const { return _tiles.Shown(); }
    /// A tap would be taken now, and no tile is moving or appearing.
    bool IsReady() const;

    // Input. With it off the board does not scroll either.
    bool EnableInput() const { return _enableInput; }
    void SetEnableInput(bool enable);
    /// True switches the HUD's touch tracker on, false off.
    void BlockInput(bool active);
    void ChooseNumber(ZoBoardItem& item);
    /// A pointer that only passes over a tile chooses nothing.
    void OnPointerOverBoardItem(ZoBoardItem& /*item*/) {}
    void ReleaseAllChosenTile() { OnReleaseChoosed(); }
    void UnselectAllTiles();
    /// Once per SetSelect(true) that has not been undone.
    std::vector<engine::Handle<ZoBoardItemObject>> tilesOnHighlight;

    // Hints: see BoardHints.
    void SetEnableChooseFrame(ZoBoardItem& item, bool enable, ChooseFrame kind);
    void ReleaseAllNumberFrame();
    void ReleaseAllNumberFrame(ChooseFrame kind);
    void EnableHint(const ZoBoardItemData& cell1, const ZoBoardItemData& cell2);
    void DisableHintHighlight();
    const CellList& HintHighlightTiles() const;
    void DrawHintConnector(const ZoBoardItemData& cell1, const ZoBoardItemData& cell2,
                           bool fromBooster = false);
    void DestroyExistedHintConnectors();

    // Animations: see PairClear and BoardAnimations.
    void Combine(ZoBoardItem& it1, ZoBoardItem& it2, int score, bool hasLineRemove,
                 engine::Action onComplete);
    void RemoveLines(const std::vector<int>& rows, const std::vector<int>& scores, const BoardGrid& board);
    engine::Sequence DORemoveLines(const std::vector<int>& rows);
    engine::Sequence Append(const CellList& cells, bool withTransition);
    engine::Sequence DOScan(const TileList& tiles);
    engine::Sequence DOSpawnContinous(const TileList& tiles);
    /// Floats "+score" up from a world position. In gem mode and for 0 nothing shows and `onDone` is not run.
    void ShowScore(int score, engine::Vec2 position, engine::Action onDone = {});

    // The tutorial: see TutorialBoard. The others do nothing on a board that has none.
    void StartTutorial(ZoTutorialController& controller);
    ZoTutorialController* TutorialController() const { return _tutorialController.Get(); }
    void SetTutorialBoard(const BoardGrid& next);
    void SetTutorialHint(const ZoBoardItemData& cell1, const ZoBoardItemData& cell2, int step);
    void DisableTutorialHand();
    /// Both ends of each range are included.
    void SetHighlightItem(int fromX, int toX, int fromY, int toY, bool on);
    bool IsBoardEmpty() const { return _tiles.IsBoardEmpty(); }
    bool IsEatAtLeastOnePair() const;

    /// Throws: the rows are in DynamicBoard.
    const TileGrid& Board() const override;
    ZoBoardItemObject& CreateBoardItemObject() override;
    void Describe(engine::Fields& fields) override;

private:
    // The animations, hints and highlights of the board on show.
    void StopEffects();
    void OnEnable() override;
    void OnDisable() override;

    engine::Prefab _boardItemTemplate;
    ColorRef _numberColors;
    ColorRef _classicNumberColors;
    engine::Handle<SceneObjectPooling> _bonusPool;
    engine::Handle<WorldListView> _view;
    engine::Handle<BoardLabels> _labels;
    engine::Handle<BoardHints> _hints;
    engine::Handle<PairClear> _pairClear;
    engine::Handle<BoardAnimations> _animations;
    engine::Handle<TutorialBoard> _tutorialBoard;

    BoardTiles _tiles{*this};
    TapGate _gate{*this};
    engine::Handle<InGameHUD> _inGameHUD;
    engine::Handle<ZoTutorialController> _tutorialController;
    GameMode _mode = GameMode::Classic;
    bool _enableInput = true;
    RenewableOwner _showing;
};

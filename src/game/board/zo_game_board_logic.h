#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/board_context.h"
#include "game/board/board_grid.h"
#include "game/board/hint_search.h"

/// The board of one game and its rules. It knows no view and no record: those stand behind the context.
class ZoGameBoardLogic {
public:
    // The size that a board is designed for. The rules themselves put no limit on the rows.
    static constexpr int MAX_CELL_IN_COL = FIXED_BOARD_WIDTH;
    static constexpr int MAX_LINE = 256;
    static constexpr int GetInitLine(GameMode /*mode*/) { return INIT_LINE; }

    /// The context must outlive the rules.
    explicit ZoGameBoardLogic(BoardContext& context) : _context(context) {}

    void Init(GameMode mode, SubGameMode subGameMode);
    void Clear() { _board.Clear(); }
    const BoardGrid& Board() const { return _board; }
    void SetBoardByDynamicArray(BoardGrid data) { _board = std::move(data); }
    /// The number of rows that the screen shows.
    int FullLineInView() const { return _context.RowsInView(); }
    /// The rows that a new board is given: no spare ones.
    int FullLineInViewWithBackup() const { return FullLineInView(); }

    /// Takes the pair when it stands: clears both cells, thaws the ice beside them and removes the rows left
    /// without a number. `removeLines` then lists those rows, ascending, by their old indexes.
    NumberCombineResult Combine(int x1, int y1, int x2, int y2, std::vector<int>& removeLines,
                                bool isCheckOnly = false);
    /// The wood blocks in the rows that the last pair taken emptied: they went with those rows.
    int BlocksRemovedByLastPair() const { return _blocksRemovedByLastPair; }
    /// Sorts the list, removes its rows and keeps the visible height filled.
    void RemoveLines(std::vector<int>& removeLines);
    /// Writes an active cell of that kind.
    void SetUpdateType(int x, int y, int number, TileType tileType);
    /// The same at the place of a tile of the view, with the number that it shows.
    template <class Tile>
    void SetUpdateType(const Tile& item, TileType tileType) {
        SetUpdateType(item.x, item.y, item.obj->Number(), tileType);
    }

    /// Deals a new board onto an empty grid; otherwise appends a copy of every number in play, with the
    /// mode's wood or gems among them when `isFromBooster`. Answers the cells written.
    CellList Fill(bool isFromBooster);
    CellList GenerateBoard() { return Fill(false); }

    std::optional<HintPair> FindHint() const { return HintSearch(_board).FindHint(); }
    ZoBoardItemData GetLastItem() const { return LastNumber(_board); }
    bool IsActive(const ZoBoardItemData& it1, const ZoBoardItemData& it2) const;
    bool IsClearStage() const;
    /// Classic games are never won; they go on stage after stage.
    bool IsWinCurrentMode(GameMode mode) const;
    bool IsWinScore() const { return IsWinCurrentMode(GameMode::Score); }
    bool IsWinBlock() const { return IsWinCurrentMode(GameMode::Block); }
    bool IsWinGemMode() const { return IsWinCurrentMode(GameMode::Gem); }
    bool IsLose() const;

    /// Every cell in reading order.
    nlohmann::ordered_json ExportBoard() const;
    /// The text of the board document: the cells and the add-rows left.
    std::string GetDataToSave() const;
    /// Replaces the grid and the add-row count. A document with nothing left to play gives a new board; so
    /// does a broken one, for which the answer is false.
    bool LoadGame(std::string_view document);

    /// A negative number, or one at a place in `deActiveTile`, starts cleared. Empty without numbers.
    std::optional<BoardGrid> CreateTutorialBoard(const std::vector<int>& numbers,
                                                 const std::vector<CellPos>& deActiveTile) const;
    BoardGrid CreateEmptyBoard() const;

private:
    void ClassicDynamic_OnCombinated(CellPos first, CellPos second, std::vector<int>& removeLines);
    void CheckChangeToIce(CellPos cleared);
    void TrimEmptyLineOutsideView();
    void UpdateItemIndex();

    BoardContext& _context;
    GameMode _mode = GameMode::Classic;
    SubGameMode _subGameMode = SubGameMode::None;
    BoardGrid _board;
    int _blocksRemovedByLastPair = 0;
};

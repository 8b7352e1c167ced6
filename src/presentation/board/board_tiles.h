#pragma once

#include <functional>
#include <memory>

#include "game/board/board_grid.h"
#include "presentation/board/zo_board_item.h"

/// The board view's tiles: a pooled one per cell, in a grid that mirrors the rules' and on the viewport's
/// lines.
class BoardTiles {
public:
    explicit BoardTiles(ZoGameBoardUI& board);

    const TileGrid& Grid() const { return _dynamicBoard; }
    const TileList& FillItem() const { return _fillItem; }
    /// Empty for a row that does not exist.
    TileList Row(int y) const;
    /// Of the rows in view that still hold a live tile.
    TileList GetAllItemsInView() const;
    bool IsBoardEmpty() const;
    BoardGrid Shown() const;
    void ForEach(const std::function<void(ZoBoardItemObject&)>& visit) const;

    // Shows this board in place of the last.
    void Build(const BoardGrid& data);
    /// Shows new cells, on the tiles of empty slots where there are any. With a transition they start unseen.
    void SpawnNumber(const CellList& cells, bool withTransition);
    /// Every tile goes back to the pool.
    void Reset();
    /// A tile outside the pool and the grid, for the viewport's extra rows.
    void CreateZoBoardItemWithSpecifiedLine(const ZoBoardItemData& cell, engine::Node& line);

    void UpdateItemIndex();
    static void SetZoBoardItemVisible(const TileList& items, bool visible);
    engine::Vec2 GetOneLineItemPostion(int x) const;
    /// Where a line, or a tile, would lie `lineCount` lines past the end of the window.
    engine::Vec2 GetItemLocalPositionOnLine(int lineCount, const engine::Node& lineObj) const;
    engine::Vec2 GetItemPositionOutsideBoard(int lineCount, const engine::Node& itemObj) const;

private:
    // The tile in that cell's place, or else a new one.
    ZoBoardItem& ItemFor(const ZoBoardItemData& cell);
    ZoBoardItem& CreateZoBoardItem(const ZoBoardItemData& cell);
    void CompleteRow(int y);
    void Place(ZoBoardItem& item, const ZoBoardItemData& cell, engine::Node& line) const;
    void Show(ZoBoardItem& item, const ZoBoardItemData& cell, bool transparent) const;
    void SetupBoardItemEvents(ZoBoardItem& item, bool active) const;

    ZoGameBoardUI& _board;
    std::shared_ptr<Pooling<ZoBoardItem>> _numberPool;
    std::vector<std::unique_ptr<ZoBoardItem>> _extraItems;
    TileGrid _dynamicBoard;
    TileList _fillItem;
};

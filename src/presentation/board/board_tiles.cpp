/*
 * Turns board data into tiles: it takes them from a pool, hangs them on the viewport's lines and
 * records them in a grid by column and row. Build replaces the whole board and SpawnNumber adds
 * cells; both go through ItemFor, which reuses the tile in a cell or creates one along with its
 * missing lines. Show then sets the tile's look and its pointer events. Extra tiles for the rows
 * below the board live in a list of their own, outside both pool and grid.
 */
#include "presentation/board/board_tiles.h"

#include "core/input/collider_event_trigger.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_board_ui.h"

using namespace engine;

namespace {

// Relies on obj being set, which holds for tiles in the grid because Place runs before a tile is
// entered there.
bool IsLive(const Handle<ZoBoardItem>& item) {
    return item->obj->IsActive();
}

}  // namespace

BoardTiles::BoardTiles(ZoGameBoardUI& board)
    : _board(board),
      _numberPool(Pooling<ZoBoardItem>::GetPooling([] { return std::make_shared<ZoBoardItem>(); })) {}

TileList BoardTiles::Row(int y) const {
    const TileList* row = _dynamicBoard.GetLine(y);
    return row ? *row : TileList();
}

TileList BoardTiles::GetAllItemsInView() const {
    TileList items;
    for (int y = 0; y < _dynamicBoard.Height(); ++y) {
        const TileList& row = *_dynamicBoard.GetLine(y);
        // One live tile is enough for the whole row to be added, its inactive tiles included.
        if (_board.View().IsLineViewPort(y) && std::ranges::any_of(row, IsLive)) {
            items.insert(items.end(), row.begin(), row.end());
        }
    }
    return items;
}

bool BoardTiles::IsBoardEmpty() const {
    return !_dynamicBoard.First(IsLive);
}

// Read from the scene rather than the grid, so that a tile on the wrong line or in the wrong place shows up.
BoardGrid BoardTiles::Shown() const {
    const BoardLines& lines = _board.View().Lines();
    BoardGrid shown;
    PadWithEmptySlots(shown, lines.LineCount());
    for (int y = 0; y < lines.LineCount(); ++y) {
        for (const Node* node : lines.GetLine(y).LineObj->Children()) {
            const auto* tile = node->Get<ZoBoardItemObject>();
            if (!tile || !node->IsActive() || !tile->IsVisible()) continue;
            // Reverses GetItemObjectPosition. With the default offset -2.715 and step 1.35, a tile
            // at 1.335 gives 4.05 / 1.35 = 3. Rounding forgives small shifts, while one of more
            // than half a step reads as the next column.
            const float column = (node->LocalPosition().x - _board.BOARD_ITEM_OFFSET_POSITION.x) /
                                 _board.BOARD_ITEM_DELTA_POSITION.x;
            const auto x = static_cast<int>(std::lround(column));
            shown.Set(
                x, y,
                {x, y, tile->Number(), tile->IsActive(), 0, tile->GetTileType(), tile->TileTypeSuffix()});
        }
    }
    return shown;
}

// Visits the grid's tiles and then the extra ones, which the grid doesn't know.
void BoardTiles::ForEach(const std::function<void(ZoBoardItemObject&)>& visit) const {
    _dynamicBoard.ForEach([&visit](const Handle<ZoBoardItem>& item, int /*x*/, int /*y*/) {
        if (item->obj) visit(*item->obj);
    });
    for (const auto& item : _extraItems) {
        if (item->obj) visit(*item->obj);
    }
}

void BoardTiles::Build(const BoardGrid& data) {
    _fillItem.clear();
    // Tiles stay where they are, since moving and switching a thousand of them would cost a frame.
    std::exchange(_dynamicBoard, {}).ForEach([&](const Handle<ZoBoardItem>& item, int x, int y) {
        // A tile whose cell is missing from the new data goes back to the pool. The others are
        // released from their old state and re-entered in the same cell, where ItemFor will find
        // them.
        if (!data.ContainsIndex(x, y)) return item->GetBackPool();
        item->obj->Release();
        _dynamicBoard.Set(x, y, item);
    });
    // Surplus lines go from the bottom up. Their children are detached because the tiles just
    // pooled still hang on them and would be destroyed too.
    BoardLines& lines = _board.View().Lines();
    while (lines.LineCount() > data.Height()) lines.RemoveLine(lines.LineCount() - 1, true);
    data.ForEach(
        [this](const ZoBoardItemData& cell, int /*x*/, int /*y*/) { Show(ItemFor(cell), cell, false); });
}

void BoardTiles::SpawnNumber(const CellList& cells, bool withTransition) {
    // The list holds the tiles of the latest spawn only. The slots added by CompleteRow aren't
    // part of it.
    _fillItem.clear();
    for (const ZoBoardItemData& cell : cells) {
        ZoBoardItem& item = ItemFor(cell);
        Show(item, cell, withTransition);
        _fillItem.emplace_back(item);
    }
    // Only the row of the last cell is completed, so the cells should come in reading order.
    if (!cells.empty()) CompleteRow(cells.back().y);
}

// So that a row which the new cells only begin does not end in a hole.
void BoardTiles::CompleteRow(int y) {
    // A row of length 3 gets empty slots from x = 3 up to FIXED_BOARD_WIDTH - 1; a full row gets
    // none.
    for (int x = _dynamicBoard.GetLength(y); x < FIXED_BOARD_WIDTH; ++x) {
        const ZoBoardItemData slot = EmptySlot({x, y});
        Show(CreateZoBoardItem(slot), slot, false);
    }
}

// Leaves the lines and the extra tiles as they are; only pooled tiles, the grid and the fill list
// are emptied.
void BoardTiles::Reset() {
    _numberPool->GetBackAll();
    _dynamicBoard.Clear();
    _fillItem.clear();
}

ZoBoardItem& BoardTiles::ItemFor(const ZoBoardItemData& cell) {
    const Handle<ZoBoardItem> present = _dynamicBoard.Get(cell.x, cell.y);
    return present ? *present : CreateZoBoardItem(cell);
}

ZoBoardItem& BoardTiles::CreateZoBoardItem(const ZoBoardItemData& cell) {
    BoardLines& lines = _board.View().Lines();
    while (!lines.IsContainLine(cell.y)) lines.NewLine();
    ZoBoardItem& item = *_numberPool->GetFreeObject();
    Place(item, cell, *lines.GetLine(cell.y).LineObj);
    _dynamicBoard.Set(cell.x, cell.y, item);
    return item;
}

void BoardTiles::CreateZoBoardItemWithSpecifiedLine(const ZoBoardItemData& cell, Node& line) {
    // Each extra item has its own allocation, so the reference captured by its pointer handlers
    // stays valid when the vector grows.
    ZoBoardItem& item = *_extraItems.emplace_back(std::make_unique<ZoBoardItem>());
    Place(item, cell, line);
    Show(item, cell, false);
}

void BoardTiles::Place(ZoBoardItem& item, const ZoBoardItemData& cell, Node& line) const {
    // A pooled item may still own the object of its last use, which is reused unless it is going
    // down with a destroyed line.
    if (!item.obj || item.obj->GetNode().IsBeingDestroyed()) item.obj = _board.CreateBoardItemObject();
    item.x = cell.x;
    item.y = cell.y;
    Node& node = item.obj->GetNode();
    node.SetParent(&line);
    node.SetLocalPosition(GetOneLineItemPostion(cell.x));
}

void BoardTiles::Show(ZoBoardItem& item, const ZoBoardItemData& cell, bool transparent) const {
    item.obj->GetNode().SetActive(true);
    item.obj->Init(_board, cell, transparent);
    SetupBoardItemEvents(item, cell.active);
}

void BoardTiles::SetupBoardItemEvents(ZoBoardItem& item, bool active) const {
    ColliderEventTrigger& tapArea = item.obj->PointerEvents();
    // Old handlers go first, or a reused tile would answer one press several times. An inactive
    // tile then ends up with none.
    tapArea.ReleaseEvents();
    if (!active) return;
    tapArea.OnPointerPress.Connect(item, [this, &item] { _board.ChooseNumber(item); });
    tapArea.OnPointerOver.Connect(item, [this, &item] { _board.OnPointerOverBoardItem(item); });
}

void BoardTiles::UpdateItemIndex() {
    // An item's x and y are copies of its place in the grid, and have to be refreshed after rows
    // shift.
    _dynamicBoard.ForEach([](const Handle<ZoBoardItem>& item, int x, int y) {
        item->x = x;
        item->y = y;
    });
}

void BoardTiles::SetZoBoardItemVisible(const TileList& items, bool visible) {
    for (const auto& item : items) item->obj->SetNumberVisible(visible);
}

Vec2 BoardTiles::GetOneLineItemPostion(int x) const {
    // The line node already carries the height, so only x counts within it.
    return {_board.GetItemObjectPosition(x, 0).x, 0};
}

Vec2 BoardTiles::GetItemLocalPositionOnLine(int lineCount, const Node& lineObj) const {
    const WorldListView& view = _board.View();
    // With 8 full lines in view and a lineCount of 1 this is index 8, the first row past the
    // window. The point is taken in the space of the content's parent, so scrolling the content
    // doesn't shift it.
    const Vec2 point = view.Lines().GetLinePosition(lineCount + view.FullLineInView() - 1);
    return lineObj.WorldToLocal(view.Content().Parent()->LocalToWorld(point));
}

Vec2 BoardTiles::GetItemPositionOutsideBoard(int lineCount, const Node& itemObj) const {
    const WorldListView& view = _board.View();
    // The line position has x = 0, so the tile moves only vertically. With a top of 4, a line
    // height of 1, 8 full lines and a lineCount of 1, index 9 lies at -5.5, and the tile ends 11
    // below its present place.
    return itemObj.LocalPosition() + 2.f * view.Lines().GetLinePosition(lineCount + view.FullLineInView());
}

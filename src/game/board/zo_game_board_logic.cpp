/*
 * Judges pairs and keeps the grid consistent as cells are cleared, rows go and new cells are
 * dealt. Combine checks the values, then the line of sight, and only then changes the board: both
 * cells go inactive, ice beside them thaws, emptied rows leave and empty rows at the bottom are
 * trimmed. Each cell stores its own position, so the positions are rewritten after rows have
 * moved. Adds, goals, the tutorial state and the visible height are asked of the context. LoadGame
 * replaces the grid and deals a new one when nothing in it is left to play.
 */
#include "game/board/zo_game_board_logic.h"

#include <array>
#include <functional>
#include <ranges>

#include <nlohmann/json.hpp>

#include "core/collections/array_extensions.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/board/board_document.h"
#include "game/board/board_fill.h"
#include "game/board/pair_rule.h"

namespace {

constexpr int SEED_LIMIT = 1'000'000;

// Ice still counts as a number here and wood does not, so a row of cleared numbers and active wood
// is ready to go.
bool HasNumberInPlay(const CellList& row) {
    return std::ranges::any_of(row, &ZoBoardItemData::IsInPlay);
}

int CountBlocks(const CellList& row) {
    return static_cast<int>(std::ranges::count(row, TileType::Block, &ZoBoardItemData::tileType));
}

bool HasGoal(GameMode mode) {
    return mode == GameMode::Gem || mode == GameMode::Block || mode == GameMode::Score;
}

}  // namespace

void ZoGameBoardLogic::Init(GameMode mode, SubGameMode subGameMode) {
    _mode = mode;
    _subGameMode = subGameMode;
}

// The value test comes first and leaves removeLines untouched when it fails. Past it the list is
// emptied, so a blocked pair or a mere check answers with no rows.
NumberCombineResult ZoGameBoardLogic::Combine(int x1, int y1, int x2, int y2, std::vector<int>& removeLines,
                                              bool isCheckOnly) {
    const NumberCombineResult result = _board.Get(x1, y1).IsMatch(_board.Get(x2, y2));
    if (result == NumberCombineResult::WRONG_COMBINE) return result;
    removeLines.clear();
    if (!SeeEachOther(_board, {x1, y1}, {x2, y2})) return NumberCombineResult::WRONG_COMBINE;
    if (!isCheckOnly) ClassicDynamic_OnCombinated({x1, y1}, {x2, y2}, removeLines);
    return result;
}

void ZoGameBoardLogic::ClassicDynamic_OnCombinated(CellPos first, CellPos second,
                                                   std::vector<int>& removeLines) {
    const std::array pair{first, second};
    Extensions::Foreach(pair,
                        [this](int /*index*/, CellPos at) { (*_board.GetLine(at.y))[at.x].active = false; });
    // Both cells are already inactive here, so neither can be mistaken for a live neighbour of the
    // other.
    Extensions::Foreach(pair, [this](int /*index*/, CellPos at) { CheckChangeToIce(at); });
    if (!HasNumberInPlay(*_board.GetLine(first.y))) removeLines.push_back(first.y);
    // A pair within one row must list that row once. Listed twice, it would make RemoveLines drop
    // a second row that had moved into its place.
    if (second.y != first.y && !HasNumberInPlay(*_board.GetLine(second.y))) removeLines.push_back(second.y);
    _blocksRemovedByLastPair = 0;
    // The wood is counted while the rows still stand; after RemoveLines these indexes point at
    // other rows.
    for (const int y : removeLines) _blocksRemovedByLastPair += CountBlocks(*_board.GetLine(y));
    RemoveLines(removeLines);
    TrimEmptyLineOutsideView();
}

void ZoGameBoardLogic::CheckChangeToIce(CellPos cleared) {
    const auto [x, y] = cleared;
    for (const CellPos at : {CellPos{x, y + 1}, CellPos{x - 1, y}, CellPos{x + 1, y}, CellPos{x, y - 1}}) {
        // A neighbour beyond the edge reads as the default cell, which is inactive, so the corners
        // need no bounds check.
        const ZoBoardItemData cell = _board.Get(at.x, at.y);
        if (cell.active && cell.tileType == TileType::Ice)
            SetUpdateType(at.x, at.y, cell.value, TileType::Undefined);
    }
}

// The whole cell is replaced, so its old colour goes and its gem picture falls back to 0.
void ZoGameBoardLogic::SetUpdateType(int x, int y, int number, TileType tileType) {
    _board.Set(x, y,
               {.x = x, .y = y, .value = number, .active = true, .colorId = NO_COLOR, .tileType = tileType});
}

void ZoGameBoardLogic::RemoveLines(std::vector<int>& removeLines) {
    std::ranges::sort(removeLines);
    // Going from the bottom up keeps the smaller indexes valid. With rows 2 and 5, removing 5
    // first leaves 2 in place, while removing 2 first would turn row 5 into row 4.
    for (const int y : std::views::reverse(removeLines)) {
        _board.Remove(y);
        if (y < FullLineInView()) _board.InsertDefaultLine(_board.Height(), FIXED_BOARD_WIDTH, EmptySlot({}));
    }
    UpdateItemIndex();
}

// Only from the bottom, so that no remaining cell changes its place.
void ZoGameBoardLogic::TrimEmptyLineOutsideView() {
    // The test is for active cells, not numbers in play, so a last row that holds active wood
    // stays. The lower bound of 0 stops the loop before it asks an empty grid for its last row.
    while (_board.Height() > std::max(FullLineInView(), 0) &&
           std::ranges::none_of(_board.Rows().back(), &ZoBoardItemData::active)) {
        _board.Remove(_board.Height() - 1);
    }
}

void ZoGameBoardLogic::UpdateItemIndex() {
    _board.ForEach([this](ZoBoardItemData cell, int x, int y) {
        cell.x = x;
        cell.y = y;
        _board.Set(x, y, cell);
    });
}

CellList ZoGameBoardLogic::Fill(bool isFromBooster) {
    engine::Random& random = _context.Random();
    // The drawn number is only a proposal: the generator is seeded with whatever BeginFill
    // answers, before anything is dealt.
    random.Seed(_context.BeginFill(_mode, random.Range(1, SEED_LIMIT)));
    BoardFill fill(_board, _context, _mode, _subGameMode);
    return _board.Length() > 0 ? fill.AppendCopies(isFromBooster) : fill.DealNewBoard();
}

bool ZoGameBoardLogic::IsActive(const ZoBoardItemData& it1, const ZoBoardItemData& it2) const {
    return _board.Get(it1.x, it1.y).active && _board.Get(it2.x, it2.y).active;
}

// A grid without rows also counts as clear.
bool ZoGameBoardLogic::IsClearStage() const {
    return std::ranges::none_of(_board.Rows(), HasNumberInPlay);
}

bool ZoGameBoardLogic::IsWinCurrentMode(GameMode mode) const {
    return HasGoal(mode) && _context.IsGoalReached(mode);
}

bool ZoGameBoardLogic::IsLose() const {
    // The hint search stands last, so the board is searched only when no tutorial runs and no adds
    // are left.
    if (_context.IsTutorialPlaying() || _context.NumAdds() > 0 || FindHint()) return false;
    return HasGoal(_mode) ? !IsWinCurrentMode(_mode) : !IsClearStage();
}

nlohmann::ordered_json ZoGameBoardLogic::ExportBoard() const {
    return ZoBoardItemData::ToJArray(_board.ToList());
}

std::string ZoGameBoardLogic::GetDataToSave() const {
    return BoardDocument{_board, _context.NumAdds()}.ToText();
}

bool ZoGameBoardLogic::LoadGame(std::string_view document) {
    std::optional<BoardDocument> parsed = BoardDocument::Parse(document);
    const bool intact = parsed.has_value();
    if (!intact) _context.Log("[Board] The saved board is broken; dealing a new one");
    BoardDocument saved = std::move(parsed).value_or(BoardDocument());

    _board = std::move(saved.board);
    if (IsClearStage()) {
        // Fill deals a new board only onto an empty grid, so leftover rows of cleared cells must
        // go first.
        Clear();
        Fill(false);
    } else {
        // It may have been saved on a screen that showed fewer rows.
        PadWithEmptySlots(_board, FullLineInView());
    }
    engine::LogInfo(saved.numAdds ? "[Add] Load add from save" : "[Add] Load DefaultAdds");
    // A saved count below zero becomes 0, and a missing one becomes the default.
    _context.SetNumAdds(saved.numAdds ? std::max(*saved.numAdds, 0) : _context.DefaultAdds());
    return intact;
}

std::optional<BoardGrid> ZoGameBoardLogic::CreateTutorialBoard(
    const std::vector<int>& numbers, const std::vector<CellPos>& deActiveTile) const {
    if (numbers.empty()) return std::nullopt;
    BoardGrid board = CreateEmptyBoard();
    // Numbers beyond the visible grid are dropped, and places beyond the last number stay empty
    // slots.
    const int count = std::min(static_cast<int>(numbers.size()), board.Length());
    for (int i = 0; i < count; ++i) {
        const CellPos at = CellPos::FromIndex(i);
        ZoBoardItemData cell = NumberCell(at, std::abs(numbers[i]));
        // The sign only marks the state: -5 gives a cleared cell that still holds 5.
        cell.active = numbers[i] >= 0 && std::ranges::find(deActiveTile, at) == deActiveTile.end();
        board.Set(at.x, at.y, cell);
    }
    return board;
}

BoardGrid ZoGameBoardLogic::CreateEmptyBoard() const {
    BoardGrid board;
    PadWithEmptySlots(board, FullLineInView());
    return board;
}

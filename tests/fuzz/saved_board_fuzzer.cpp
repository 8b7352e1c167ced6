// Whatever a save slot holds, loading it gives a board that can be played, added to and saved again.

#include <cstdint>
#include <cstdlib>

#include "game/board/zo_game_board_logic.h"
#include "support/plain_board_context.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void TakeHintedPairs(ZoGameBoardLogic& logic) {
    std::vector<int> removed;
    // Ends when the board offers no hint. A pair that was hinted at must not be refused as a wrong
    // one.
    while (const auto hint = logic.FindHint()) {
        const auto result = logic.Combine(hint->from.x, hint->from.y, hint->to.x, hint->to.y, removed);
        Require(result != NumberCombineResult::WRONG_COMBINE);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    // One text is loaded in three modes, with a fresh board for each.
    for (const GameMode mode : {GameMode::Score, GameMode::Block, GameMode::Gem}) {
        PlainBoardContext context;
        ZoGameBoardLogic logic(context);
        logic.Init(mode, SubGameMode::Ice);
        // The answer is ignored, as a refused text must leave a playable board too.
        logic.LoadGame(text);
        Require(!logic.IsClearStage() && context.adds >= 0);

        TakeHintedPairs(logic);
        if (logic.IsClearStage()) continue;
        logic.Fill(true);

        // A copy, because LoadGame below overwrites the board in the same object.
        const BoardGrid played = logic.Board();
        Require(logic.LoadGame(logic.GetDataToSave()) && logic.Board() == played);
    }
    return 0;
}

// Whatever a save slot holds, loading it gives a board that can be played, added to and saved again.

#include "data/records/save_utils.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/tour.h"
#include "game/board/board_document.h"
#include "game/board/board_notation.h"
#include "game/board/zo_game_board_logic.h"
#include "support/plain_board_context.h"

namespace {

using nlohmann::json;

// Plays hint after hint until none is left, so the board ends up cleared or without a pair. A hint
// that Combine calls wrong means that the two disagree about the rules.
void TakeHintedPairs(ZoGameBoardLogic& logic) {
    std::vector<int> removed;
    while (const auto hint = logic.FindHint()) {
        const auto result = logic.Combine(hint->from.x, hint->from.y, hint->to.x, hint->to.y, removed);
        Require(result != NumberCombineResult::WRONG_COMBINE, "a hinted pair to be a pair");
    }
}

class SavedBoard final : public FuzzTarget {
    std::vector<std::string> Seeds() const override {
        return {BoardDocument{ParseBoard({"4 -1 -9 6 2 3 5 8 6", "9 3 7 1"}), 3}.ToText(),
                BoardDocument{ParseBoard({"g4:0 g6:1 W i5 5 -1 W 2 8", "i9 1 g3:4"}), 1}.ToText(),
                BoardDocument{ParseBoard({"1 2"}), 0}.ToText()};
    }

    bool OnLoad(const std::string& text) override {
        for (const GameMode mode : {GameMode::Score, GameMode::Block, GameMode::Gem}) {
            // Context and logic are made anew for each mode, so that nothing carries over from the
            // last one.
            PlainBoardContext context;
            ZoGameBoardLogic logic(context);
            logic.Init(mode, SubGameMode::Ice);
            // The result is not looked at: a text that is refused must leave a playable board as
            // well.
            logic.LoadGame(text);
            Require(!logic.IsClearStage() && context.adds >= 0, "a board to play on");

            TakeHintedPairs(logic);
            // On a cleared stage there is nothing to add to or save, so the next mode follows.
            if (logic.IsClearStage()) continue;
            logic.Fill(true);

            // A copy, taken before LoadGame puts the saved board in the place of this one.
            const BoardGrid played = logic.Board();
            Require(logic.LoadGame(logic.GetDataToSave()) && logic.Board() == played,
                    "a saved board to load as it was");
        }
        // Tells whether the text itself was a board, whatever the modes made of it.
        return BoardDocument::Parse(text).has_value();
    }

    // As the classic game, or as a journey's score, gem or block level.
    void OnPlay(const std::string& text) override {
        const auto kinds = std::to_array<std::pair<const char*, int>>(
            {{"Classic", 1}, {"Score", 1}, {"Gem", 4}, {"Block", 9}});
        // The added dot gives a fingerprint other than the one Tour seeds its choices with. A
        // remainder of 0 picks the classic game, and 3 picks Block at level 9.
        const auto [mode, level] = kinds[Fingerprint(text + '.') % kinds.size()];
        // Compares pointers, not texts. That works because mode is a copy of the pointer in kinds,
        // so it equals the first entry's just when that entry was picked.
        const GamePlay play = mode == kinds.front().first ? GamePlay::None : GamePlay::Journey;
        const json gems = json::parse(R"({"GemData": [{"Key": 0, "Value": 2}, {"Key": 1, "Value": 1}]})");

        Tour tour(text);
        // The input is stored in the slot of the game that the route below opens. It need not be
        // valid UTF-8, since SeedProfile replaces bad bytes when it writes the profile.
        tour.SeedProfile(
            {{"SaveGameBoard", json::array({{{"mode", SaveUtils::SlotKey(play)}, {"save", text}}})},
             {"isUnlockJourney", true},
             {"inProgress", true},
             {"journeyLevelToPlay", level},
             {"gemModeInfo", gems},
             {"gemRemain", gems}});
        const json journey{{"IsNewGame", play == GamePlay::None},
                           {"CurGameMode", mode},
                           {"ScoreModeTargetSaved", 50},
                           {"DayInYearToRefreshRemindJourney", Tour::DefaultTime().DayOfYear()}};
        tour.data.Write("JourneyProfileData", journey.dump());
        tour.route = {"continue"};
        if (play == GamePlay::Journey) tour.route = {"tab_journey", "play"};
        tour.Take();
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeSavedBoardTarget() {
    return std::make_unique<SavedBoard>();
}

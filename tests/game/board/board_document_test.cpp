/*
 * Checks the stored form of a board, its way back through LoadGame, and the board built for the
 * tutorial. LoadGame replaces the grid and the add count together. Text with nothing to play still
 * counts as success and malformed text returns false, yet both leave a new board behind.
 */
#include <nlohmann/json.hpp>

#include "board_fixture.h"

namespace {

// Returns a valid save with one place changed, so that a refusal can only come from that change.
// The pointer /board/1 names the cell holding 2, at x 1 and y 0.
std::string Edited(const char* pointer, const nlohmann::json& value) {
    auto document = nlohmann::json::parse(TestBoard({"1 2 3"}).logic.GetDataToSave());
    document[nlohmann::json::json_pointer(pointer)] = value;
    return document.dump();
}

TEST(SavedBoard, KeepsItsStoredForm) {
    TestBoard board({"g4:2"});
    const std::string text = board.logic.GetDataToSave();
    EXPECT_TRUE(text.starts_with(
        R"({"board":[{"x":0,"y":0,"value":4,"active":true,"colorId":0,"tileType":"Gem","tileTypeSuffix":2},)"));
    EXPECT_TRUE(text.ends_with(R"(],"NumAdd":5})"));
}

TEST(SavedBoard, ReplacesWhateverTheGridHeld) {
    TestBoard saved({"1 -2 i3 W g4:1"});
    saved.context.adds = 2;
    TestBoard board(Rows(14, "9 9 9"));
    EXPECT_TRUE(board.logic.LoadGame(saved.logic.GetDataToSave()));
    EXPECT_EQ(board.logic.Board(), saved.logic.Board());
    EXPECT_EQ(board.context.adds, 2);
}

TEST(SavedBoard, WithNothingToPlayGivesANewBoard) {
    TestBoard cleared({"-1 -9 W"});
    cleared.context.adds = 1;
    // Without NumAdd the count becomes 5, while the board that holds only cleared cells and wood
    // keeps its saved 1.
    const std::pair<std::string, int> cases[] = {
        {R"({"board": [], "NumAdd": 2})", 2}, {R"({"board": 3})", 5}, {cleared.logic.GetDataToSave(), 1}};
    for (const auto& [text, adds] : cases) {
        TestBoard board;
        board.context.adds = 0;
        EXPECT_TRUE(board.logic.LoadGame(text));
        EXPECT_EQ(board.Text().size(), 3U);
        EXPECT_EQ(board.context.adds, adds);
    }
}

TEST(SavedBoard, WhenBrokenGivesANewBoardAndSaysSo) {
    // The value 4294967297 is 2^32 + 1 and would pass as the digit 1 if it were cut to 32 bits
    // before the range check.
    const std::string broken[] = {
        "{\"board\": [",
        "[]",
        Edited("/NumAdd", "two"),
        Edited("/board/1", 7),
        Edited("/board/1", nlohmann::json::object()),
        Edited("/board/1/x", 5),
        Edited("/board/1/x", -1),
        Edited("/board/1/y", 4),
        Edited("/board/1/value", 12),
        Edited("/board/1/value", 4'294'967'297LL),
        Edited("/board/1/active", 1),
        Edited("/board/1/tileType", "gem"),
    };
    for (const std::string& text : broken) {
        TestBoard board({"5 5"});
        board.context.adds = 0;
        EXPECT_FALSE(board.logic.LoadGame(text)) << text.substr(0, 220);
        EXPECT_EQ(board.Text().size(), 3U);
        EXPECT_EQ(board.context.adds, 5);
    }
}

TEST(TutorialBoard, StartsNegativeAndListedCellsCleared) {
    const TestBoard board;
    // -3 goes in already cleared, and listing the cell (2, 0) turns 7 into -7.
    EXPECT_EQ(FormatBoard(board.logic.CreateTutorialBoard({5, -3, 7}, {{2, 0}}).value_or(BoardGrid())),
              Rows{"5 -3 -7 . . . . . ."});
    EXPECT_FALSE(board.logic.CreateTutorialBoard({}, {}));
}

}  // namespace

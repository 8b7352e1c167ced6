/*
 * Plays the stand-alone mini game by taps, from its scripted first pair to the store, and checks
 * the merging rule and the theme's pictures. The fixture launches the scene before each test, and
 * its helpers read score, columns and images from the live scene. Merges are followed by a short
 * wait, since the blocks have to fall before cells are read again.
 */
#include "data/content/game_defines_data.h"
#include "data/records/theme_profile_data.h"
#include "engine/draw/image.h"
#include "engine/ui/label.h"
#include "playable/playable_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class MiniGameTest : public PlayableTest {
protected:
    void SetUp() override { LaunchScene("minigame"); }

    static std::string Score() {
        return engine::Scene::Current().FindNode("score")->Get<engine::Label>()->Text();
    }
    /// From the bottom, with "." for an empty cell.
    static std::string Column(int x) {
        // A cell without a block gives a null handle, which becomes the dot. The text thus has
        // nine characters, and blocks that have fallen leave their dots at its end.
        std::string text;
        for (int y = 0; y < 9; ++y) text += BlockAt({x, y}) ? std::to_string(BlockAt({x, y})->Number) : ".";
        return text;
    }
    static const engine::Image& ImageOf(Cell cell, std::string_view part) {
        return *BlockAt(cell)->GetNode().Find(part)->Get<engine::Image>();
    }
};

TEST_F(MiniGameTest, GoesFromTheScriptedPairThroughFiveMergesToTheStore) {
    EXPECT_TRUE(HandIsOn({3, 4}));
    // The first two cells would make a pair, but they are tapped before the scripted one is gone
    // and do nothing: the score is 10, not 20, and they are still there as the next hint.
    TapBlocks({{2, 8}, {1, 7}, {4, 4}, {3, 4}});
    Wait(0.3);
    EXPECT_EQ(Score(), "10");
    EXPECT_TRUE(HasText("+10"));
    EXPECT_FALSE(HandShows());
    EXPECT_EQ(Column(3), "56252562.");
    // The node has to have come down with its cell: a block that fell into row 7 stands level with
    // a neighbour whose column did not move.
    EXPECT_NEAR(PositionOf({3, 7}).y, PositionOf({2, 7}).y, 0.001f);
    EXPECT_EQ(FramedCells(), (Cells{{1, 7}, {2, 8}}));

    // The hint is read afresh on each round because the fall changes the cells. Checking the trace
    // first shows that no merge before the fifth opens the store.
    for (int merge = 2; merge <= 5; ++merge) {
        EXPECT_THAT(Traced("open"), IsEmpty());
        const Cells hint = FramedCells();
        ASSERT_EQ(hint.size(), 2u);
        TapBlocks(hint);
        Wait(0.3);
    }
    const size_t sounds = Traced("sound").size();
    // After the fifth merge the board takes no more taps, so neither a sound nor a score follows.
    TapBlocks({{8, 0}});
    EXPECT_EQ(Traced("sound").size(), sounds);
    EXPECT_EQ(Score(), "50");
    Wait(2);
    EXPECT_TRUE(HasText("Well done!"));
    EXPECT_THAT(TracedNames("open"), ElementsAre(StartsWith("market://details?id=")));
    // The store has already opened once by itself; the button opens it a second time.
    Click("store");
    EXPECT_EQ(Traced("open").size(), 2u);
}

TEST_F(MiniGameTest, OnlyEqualNumbersThatTouchMerge) {
    TapBlocks({{3, 4}, {3, 4}, {4, 4}});
    Wait(0.3);
    // Two eights three rows apart, a nine beside the second, and that nine again.
    TapBlocks({{8, 2}, {8, 5}, {8, 4}, {8, 4}});
    EXPECT_EQ(Score(), "10");
    EXPECT_THAT(FramedCells(), IsEmpty());
    // Cell (0, 0) has not been tapped, so its face serves as the picture of an unselected block.
    // The second eight has lost its selection, while the nine has kept it through its second tap.
    EXPECT_EQ(ImageOf({8, 5}, "face").GetPicture(), ImageOf({0, 0}, "face").GetPicture());
    EXPECT_NE(ImageOf({8, 4}, "face").GetPicture(), ImageOf({0, 0}, "face").GetPicture());

    // Two fives that the fall has put side by side.
    TapBlocks({{2, 5}, {3, 5}});
    EXPECT_EQ(Score(), "20");
}

TEST_F(MiniGameTest, BlocksFollowTheTheme) {
    // One block is selected before the theme changes, so that both pictures are checked on blocks
    // that already exist.
    TapBlocks({{3, 4}});
    Kavrin::ThemeProfileData::Ins().UnlockTheme(2);
    Kavrin::ThemeProfileData::Ins().SetCurrentTheme(2);
    const auto& theme = *Kavrin::GameDefinesData::Ins().GetThemeData(2);
    EXPECT_EQ(ImageOf({3, 4}, "face").GetPicture(), theme.BlockSelected);
    EXPECT_EQ(ImageOf({4, 4}, "face").GetPicture(), theme.BlockNormal);
    EXPECT_EQ(ImageOf({4, 4}, "number").GetColor(), theme.ThemeNumberColor);
}

}  // namespace

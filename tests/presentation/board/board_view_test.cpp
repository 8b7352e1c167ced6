/*
 * Checks what the game's board shows and how it answers input: selection, hint frames and
 * connectors, removed rows, scrolling, ice and themes. A typical test puts a known board in place,
 * acts by taps or drags, waits and then reads tiles or traces. Rows count from the top here, and a
 * negative number in a row's text is a cell already taken. The random play at the end covers the
 * combinations the single tests leave out, comparing what is shown with the rules' own board after
 * each move.
 */
#include "core/events/input_blocker.h"
#include "data/content/theme_data_so.h"
#include "data/records/theme_profile_data.h"
#include "engine/base/random.h"
#include "engine/draw/image.h"
#include "presentation/board/hint_connector.h"
#include "presentation/common/play.h"
#include "presentation/view_test.h"
#include "screens/dialogs/dialog_manager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class BoardView : public ViewTest {
protected:
    static size_t FramesShown() { return Board().GetNode().GetAllInChildren<ZoChooseFrame>().size(); }
    // Connectors are recognised by node name. A hint that runs around the end of a row has two.
    static size_t ConnectorsShown() {
        return std::ranges::count(Board().GetNode().GetAllInChildren<engine::Graphic>(), "connector",
                                  [](const engine::Graphic* graphic) { return graphic->GetNode().Name(); });
    }
    // Drags upwards over the board at that many pixels a frame.
    void Drag(float step, int frames) {
        engine::Vec2 pointer(620, 1900);
        Press(pointer);
        while (frames-- > 0) Move(pointer -= engine::Vec2(0, step));
    }
};

TEST(HintConnectorShape, FollowsTheWayOfThePair) {
    struct Case {
        CellPos a, b, first;
        float length, degrees;
    };
    // The line starts at the upper cell, or at the left one within a row, whichever cell is passed
    // first: (5, 0) and (2, 0) start at (2, 0). Three columns give a length of 3.2, three diagonal
    // steps 4.5.
    for (const Case& pair : {Case{{5, 0}, {2, 0}, {2, 0}, 3.2f, 0}, Case{{1, 1}, {1, 3}, {1, 1}, 2.1f, -90},
                             Case{{1, 1}, {4, 4}, {1, 1}, 4.5f, -45},
                             Case{{1, 4}, {4, 1}, {4, 1}, 4.5f, -135}, Case{{0, 1}, {8, 0}, {8, 0}, 2, 0}}) {
        const HintConnector::Shape shape = HintConnector::ShapeOf(pair.a, pair.b);
        EXPECT_EQ(shape.first, pair.first);
        EXPECT_FLOAT_EQ(shape.length, pair.length);
        EXPECT_EQ(shape.degrees, pair.degrees);
        // The last case alone has its second cell in column 8. It runs around the end of a row and
        // so needs a second piece.
        ASSERT_EQ(shape.second.has_value(), pair.b.x == 8);
        if (shape.second) {
            EXPECT_FLOAT_EQ(shape.second->position.x, -13);
        }
    }
}

TEST_F(BoardView, APressShowsInTheNextFrame) {
    ContinueClassic({"5 5 1 2"});
    const engine::Picture resting = Tile(2, 0).WoodBlock().GetPicture();
    // Columns are 132 pixels apart with the first centred at 93, so this hits column 2. The press
    // is not released, which shows that the touch itself selects.
    Press({93 + 2 * 132, 762});
    EXPECT_TRUE(Tile(2, 0).IsSelected());
    EXPECT_NE(Tile(2, 0).WoodBlock().GetPicture(), resting);
}

TEST_F(BoardView, TapsDoNotPassTheSocialGroupDialog) {
    ContinueClassic({"5 5 1 2"});
    DialogManager::Instance().ShowDialog(DialogType::JoinFacebookGroup);
    Wait(1);
    // The call goes directly to the board, past the dialog that covers it, so the refusal is the
    // board's own.
    Board().ChooseNumber(*Board().DynamicBoard().Get(0, 0));
    EXPECT_FALSE(Tile(0, 0).IsSelected());
    EXPECT_THAT(TracedNames("log"), Contains("Flow: can not touch when is showing dialog"));
}

TEST_F(BoardView, TwoRemovedRowsHoldTheInputUntilTheRestHasSlidUp) {
    // The two fives are the last numbers in their rows, so taking them empties both rows at once.
    ContinueClassic({"-1 -1 5 -1 -1 -1 -1 -1 -1", "-1 -1 5 -1 -1 -1 -1 -1 -1", "7 7 8"});
    TapPair({2, 0}, {2, 1});
    Await("the removal", [] { return GameManager::Ins().IsRemovingLine; });
    Wait(0.2);
    EXPECT_TRUE(HasText("+21")) << "the pair's score and the rows' in one pop-up";
    EXPECT_NEAR(SecondsUntil([this] { return Look().ready; }), 1.4, 0.06);
    // The remaining row now stands at the top, with dots for its six empty cells.
    EXPECT_THAT(Look().shown, ElementsAre("7 7 8 . . . . . ."));
    // Clearing two rows has its own haptic, which replaces the one for a plain match.
    EXPECT_THAT(TracedNames("haptic"), Contains("HTC_LINE_CLEAR_DOUBLE_CONTINUOUS"));
    EXPECT_THAT(TracedNames("haptic"), Not(Contains("HTC_MATCH_SUCCESS")));
}

TEST_F(BoardView, TheDigitsOfARemovedRowNeverBrightenAgain) {
    ContinueClassic({"-1 -1 5 -1 -1 -1 5 -1 -1", "7 7 8"});
    TapPair({2, 0}, {6, 0});
    std::array<float, FIXED_BOARD_WIDTH> alphas{};
    alphas.fill(1);
    for (int frame = 0; frame < 66; ++frame) {
        Wait(1. / 60);
        for (int x = 0; x < FIXED_BOARD_WIDTH; ++x) {
            const float alpha = Tile(x, 0).NumberRenderer().Alpha();
            // The exchange hands back the alpha of the frame before and stores the new one, so
            // each column is compared with its own last value. A digit may fade or hold, but one
            // that flickers fails at that frame.
            ASSERT_LE(alpha, std::exchange(alphas[x], alpha)) << "column " << x << ", frame " << frame;
        }
    }
    EXPECT_THAT(alphas, testing::Each(0));
}

TEST_F(BoardView, AHintLineStaysWhenItsFirstTileIsScrolledAway) {
    Rows rows = Filler(16);
    // The minus sign marks the first cell of each row as taken; a row starting with 3 now starts
    // with -3. The first and last rows then have those two characters replaced by a 5, leaving a
    // pair with fourteen taken cells between.
    for (std::string& row : rows) row.insert(0, "-");
    rows.front().replace(0, 2, "5");
    rows.back().replace(0, 2, "5");
    ContinueClassic(rows);
    Click("hint");
    Board().View().ScrollToLast();
    Wait(1);
    EXPECT_EQ(ConnectorsShown(), 1U);

    TapPair({0, 0}, {0, 15});
    const auto bursts = Board().GetNode().FindDescendant("bursts")->Children();
    // Two tiles are cleared, but the upper one lies outside the viewport and gets no burst.
    EXPECT_EQ(std::ranges::count_if(bursts, &engine::Node::IsActive), 1) << "none outside the board";
}

TEST_F(BoardView, AFrameThatIsShownAgainHasOnePulse) {
    ContinueClassic({"5 5 1 2"});
    ZoBoardItem& item = *Board().DynamicBoard().Get(0, 0);
    Board().SetEnableChooseFrame(item, true, ChooseFrame::Hint);
    const auto& frame = *Tile(0, 0).GetNode().GetInChildren<ZoChooseFrame>()->GetNode().Get<engine::Image>();
    // If showing the frame again started a second pulse, the single hide that follows would leave
    // one of them running.
    Board().SetEnableChooseFrame(item, true, ChooseFrame::Hint);
    Board().SetEnableChooseFrame(item, false, ChooseFrame::Hint);
    EXPECT_FALSE(engine::tween::IsTweening(frame));
    // A hidden frame goes back to the board's node instead of staying inside the tile.
    EXPECT_EQ(frame.GetNode().Parent(), &Board().GetNode());
}

TEST_F(BoardView, TheViewportMovesOnlyForWhatIsOutOfItsRange) {
    ContinueClassic(Filler(20));
    WorldListView& view = Board().View();
    // Finishing the tween at once gives its target without waiting. The offset is a float, so it
    // is rounded to whole rows.
    const auto rowAtTopAfter = [&view](const engine::Tween& scroll) {
        scroll.Complete();
        return std::lround(view.Offset() / view.GetLineHeight());
    };
    // Each call starts from where the previous one left the view. Row 9 is the last of the ten
    // rows in sight at the top, so nothing moves; row 10 is the first that does move it.
    EXPECT_EQ(rowAtTopAfter(view.ScrollToLine(9)), 0);
    EXPECT_EQ(rowAtTopAfter(view.ScrollToLine(10)), 9);
    EXPECT_EQ(rowAtTopAfter(view.ScrollToLine(19)), 10);
    EXPECT_EQ(rowAtTopAfter(view.ScrollToLast()), 11);
    EXPECT_EQ(rowAtTopAfter(view.ScrollBeforeRemoveLines({1, 2})), 11);
    // Twenty rows allow 11 as the top row. Without two of them the limit is 9, so the view goes
    // there before the rows are removed.
    EXPECT_EQ(rowAtTopAfter(view.ScrollBeforeRemoveLines({17, 18})), 9);
    EXPECT_EQ(rowAtTopAfter(view.ScrollToLine(0)), 0);
}

TEST_F(BoardView, AViewportWithoutAMaskIsReported) {
    LaunchToHome();
    engine::Node::Create("board").Add<WorldListView>();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Let assgin sprite ViewMask object")));
}

TEST_F(BoardView, AHintAroundTheEndOfARowSurvivesTheSettingsOnce) {
    // The fives are the last cell of row 0 and the first of row 1, neighbours in reading order.
    ContinueClassic({"1 2 1 2 1 2 1 2 5", "5 4 3 4 3 4 3 4 3", "2 1 2 1 2 1 2 1 2"}, 1);
    Click("hint");
    // The second visit catches a hint that is drawn again on top of itself or is lost after having
    // been restored once.
    for (int visit = 0; visit < 2; ++visit) {
        Click("settings");
        Click("close");
        AwaitNoDialog();
        EXPECT_EQ(ConnectorsShown(), 2U);
        EXPECT_EQ(FramesShown(), 2U);
    }
    TapPair({8, 0}, {0, 1});
    Wait(1);
    EXPECT_EQ(ConnectorsShown(), 0U);
    EXPECT_EQ(FramesShown(), 0U);
}

TEST_F(BoardView, HintsStillShowAfterTheStageThatUsedTheirFrames) {
    ContinueClassic({"5 5"});
    Click("hint");
    TapPair({0, 0}, {1, 0});
    Await("the next stage", [this] { return Look().stage == 2 && Look().ready; });
    // The first hint's frames sat on tiles that were cleared with the stage. Two new frames must
    // still appear.
    Click("hint");
    EXPECT_EQ(FramesShown(), 2U);
}

TEST_F(BoardView, FiveDiagonalPairsInARowEarnTheAchievementAndAnyOtherPairStartsAgain) {
    StartClassic();
    // The board is reset before each pair, so the streak in the profile is what carries over. The
    // five at (0, 0) has one partner diagonally at (1, 1) and another beside it at (1, 0).
    const auto take = [this](CellPos second) {
        SetBoard({"5 5 1", "2 5 3"});
        TapPair({0, 0}, second);
        return Profile().ConsecutiveDiagonalPairs;
    };
    EXPECT_EQ(take({1, 1}), 1);
    EXPECT_EQ(take({1, 0}), 0);
    // The fifth pair turns the counter to -1, and it stays there for further diagonal pairs.
    for (const int streak : {1, 2, 3, 4, -1, -1}) EXPECT_EQ(take({1, 1}), streak);
}

TEST_F(BoardView, ALongBoardIsDraggedAndGlidesWithinItsRangeAndAShortOneStays) {
    ContinueClassic(Filler(40));
    const WorldListView& view = Board().View();
    // Rows outside the viewport are inactive, which is checked again once the glide has brought
    // row 20 into view.
    EXPECT_FALSE(Tile(0, 20).GetNode().IsActiveInHierarchy());
    Drag(33, 12);
    const float dragged = view.Offset();
    // The drag covers 12 times 33 = 396 pixels, three rows of 132.
    EXPECT_NEAR(dragged, 3 * view.GetLineHeight(), 0.7) << "the board follows the finger";
    Release();
    Wait(1.2);
    EXPECT_NEAR(view.Offset(), dragged + 16, 0.01);
    EXPECT_TRUE(Tile(0, 20).GetNode().IsActiveInHierarchy());

    for (int flick = 0; flick < 2; ++flick) {
        Drag(33, 12);
        Release();
        Wait(1.2);
    }
    // The comparison is exact: flicks that would go further end on the limit itself.
    EXPECT_EQ(view.Offset(), view.GetMaxContentY());

    SetBoard(Filler(4));
    Drag(33, 12);
    Release();
    Wait(1);
    // Four rows fit into the view, so its range is zero. The new board must also have dropped the
    // offset of the long one.
    EXPECT_EQ(view.Offset(), 0);
}

TEST_F(BoardView, TheWheelMovesTheBoardARowANotchWithinItsRange) {
    const auto wheel = [this](float notches) { Wheel({620, 1900}, notches); };
    ContinueClassic(Filler(40));
    const WorldListView& view = Board().View();
    wheel(-3);
    EXPECT_FLOAT_EQ(view.Offset(), 3 * view.GetLineHeight());
    // Five notches back from row 3 would lead to row -2, so the view stops at 0.
    wheel(5);
    EXPECT_EQ(view.Offset(), 0);
    wheel(-1000);
    EXPECT_EQ(view.Offset(), view.GetMaxContentY());

    SetBoard(Filler(4));
    Wait(1);
    wheel(-3);
    EXPECT_EQ(view.Offset(), 0);
}

TEST_F(BoardView, TheBoardScrollsAgainAfterALevelWonByClearingIt) {
    StartLevel(GameMode::Score);
    WinLevel();
    Click("next");
    SetBoard(Filler(20));
    Drag(33, 12);
    // The offset is read while the finger is still down, so this tests the drag and not the glide
    // after it.
    EXPECT_GT(Board().View().Offset(), 1);
}

TEST_F(BoardView, IceAndWoodTakeNoTapsAndAPairBesideTheIceThawsIt) {
    StartLevel(GameMode::Block);
    SetBoard({"5 5 i3 7 W", "1 i2 i4"});
    // With the input open, the empty highlight list below is down to the ice and the wood, not to
    // blocked taps.
    Kavrin::SetInputBlocker(false);
    TapCell(2, 0);
    TapCell(4, 0);
    EXPECT_TRUE(Board().tilesOnHighlight.empty());
    TapPair({0, 0}, {1, 0});
    // The 3 was under ice and could not be tapped before; thawed by the fives beside it, it makes
    // 10 with the 7. This second pair lies next to the wood.
    TapPair({2, 0}, {3, 0});
    AwaitReady();
    EXPECT_EQ(Look().shown, Look().board);
    EXPECT_EQ(Profile().NumberOfBlocksRemovedInLevel, 1);
    EXPECT_EQ(std::ranges::count(TracedNames("sound"), "IceExplosion"), 3);
}

TEST_F(BoardView, EveryTileFollowsAChangeOfTheme) {
    ContinueClassic(Filler(30));
    TapCell(0, 0);
    auto& themes = Kavrin::ThemeProfileData::Ins();
    themes.UnlockTheme(2);
    themes.SetCurrentTheme(2);
    EXPECT_EQ(Tile(0, 0).WoodBlock().GetPicture(), Play::Theme().BlockSelected);
    // Row 29 is far below the viewport, so tiles out of sight have to take the new theme as well.
    EXPECT_EQ(Tile(0, 29).WoodBlock().GetPicture(), Play::Theme().BlockNormal);
    EXPECT_EQ(Tile(0, 29).NumberRenderer().GetColor(), Play::Theme().ThemeNumberColor);
}

struct Kind {
    GameMode mode;
    SubGameMode subMode = SubGameMode::None;
};

// These texts become the names of the test cases, which GoogleTest requires to be unique. Without
// the suffix, both Score kinds would be called "Score".
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << engine::EnumName(kind.mode) << (kind.subMode == SubGameMode::Ice ? "Ice" : "");
}

class RandomPlay : public ViewTest, public testing::WithParamInterface<Kind> {
protected:
    // A pair, a stray tap or a booster, whether or not the board is ready for it.
    void ActInHaste() {
        const auto tapIfInView = [this](int x, int y) {
            if (Board().View().IsLineViewPort(y) && Tile(x, y).GetNode().IsActiveInHierarchy()) TapCell(x, y);
        };
        const int choice = _random.Range(0, 30);
        const auto hint = Game().BoardLogic.FindHint();
        if (choice == 0) {
            Tap("add");
        } else if (choice == 1 && Look().hints > 0) {
            Tap("hint");
        } else if (choice < 8 || !hint) {
            tapIfInView(_random.Range(0, 9), _random.Range(0, 10));
        } else {
            tapIfInView(hint->from.x, hint->from.y);
            tapIfInView(hint->to.x, hint->to.y);
        }
        // The pause is often shorter than an animation, so the next action can land in the middle
        // of one.
        Wait(_random.Range(0.f, 0.5f));
    }

    // Holds only while the board is at rest, since digits fade and move during a removal. Cells
    // without a number and those that take no touch are left out; for the others, the selected
    // look must agree with the board's highlight list.
    static void ExpectEveryDigitInPlace() {
        Board().DynamicBoard().ForEach([](const engine::Handle<ZoBoardItem>& item, int x, int y) {
            if (item->obj->Number() < 1 || !item->obj->IsBlockTouchAvail()) return;
            EXPECT_EQ(item->obj->NumberRenderer().Alpha(), 1) << x << "," << y;
            EXPECT_EQ(item->obj->NumberRenderer().GetNode().LocalPosition(), engine::Vec2(0))
                << x << "," << y;
            EXPECT_EQ(item->obj->IsSelected(), std::ranges::count(Board().tilesOnHighlight, item->obj) > 0);
        });
    }

    // The fixed seed gives each mode the same sequence of random numbers on every run, so a
    // failure can be repeated.
    engine::Random _random{7};
};

TEST_P(RandomPlay, TheTilesEqualTheRulesAfterEveryMove) {
    if (GetParam().mode == GameMode::Classic) {
        StartClassic();
    } else {
        StartLevel(GetParam().mode, GetParam().subMode);
        // The goals are set high so that the level is not won after a few moves, and the restart
        // comes after them so that it begins with these values.
        Profile().ForceScoreTarget = 100000;
        Profile().ForceGemAmount = {90, 90, 90};
        GameManager::Ins().OnRestart();
    }
    // The checks in ExpectEveryDigitInPlace do not end the test themselves, so the loop looks for
    // failures before each move.
    for (int move = 0; move < 200 && !HasFailure(); ++move) {
        AwaitReadyOrOutcome();
        if (!Outcome().empty()) {
            Click(HasDialog("Revive") ? "revive" : "retry");
            AwaitReady();
        }
        ASSERT_EQ(Look().shown, Look().board) << "move " << move;
        ExpectEveryDigitInPlace();

        // Hasty taps may have left a tile selected, which would pair up with the first tap of the
        // next move.
        Board().ReleaseAllChosenTile();
        if (Look().adds == 0) SetAdds(1);
        PlayMove();
        // A draw of zero or less means no haste in this round, and an outcome ends it early
        // because its dialog must be answered first.
        for (int extra = _random.Range(-1, 4); extra > 0 && Outcome().empty(); --extra) ActInHaste();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, RandomPlay,
                         testing::Values(Kind{GameMode::Classic}, Kind{GameMode::Score},
                                         Kind{GameMode::Block}, Kind{GameMode::Gem},
                                         Kind{GameMode::Score, SubGameMode::Ice}),
                         testing::PrintToStringParamName());

}  // namespace

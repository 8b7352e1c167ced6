/*
 * Checks how daily challenges are stored by month and day, how a day's target score is drawn and
 * how wins are counted. The helpers go through the one shared record, and Day creates an entry
 * when there is none, so preparing a day also stores its month.
 */
#include "data/records/daily_challenge_save.h"

#include <set>

#include "data/data_test.h"

using engine::DateTime;

namespace {

const std::string BOARD = R"({"board":[1],"NumAdd":5})";
const std::string LATER_BOARD = R"({"board":[2],"NumAdd":4})";

class DailyChallengeSaveTest : public DataTest {
protected:
    static DailyChallengeSave& Record() { return DailyChallengeSave::Ins(); }
    static DailyChallengeData& Day(DateTime date) { return Record().GetOrCreateChallengeData(date); }
};

TEST_F(DailyChallengeSaveTest, OnlyATextWithCellsHoldsABoard) {
    EXPECT_TRUE(DailyChallengeData::HoldsBoard(BOARD));
    // Broken JSON, values that are not objects, and a board that is absent, not a list or empty
    // are all refused.
    for (const char* text : {"", "{", "[1]", "7", "{}", R"({"board":3})", R"({"board":[]})"}) {
        EXPECT_FALSE(DailyChallengeData::HoldsBoard(text)) << text;
    }
}

TEST_F(DailyChallengeSaveTest, TheFirstRealBoardIsKeptForARetry) {
    DailyChallengeData& day = Day({2026, 3, 4, 18});
    // An empty board does not become the initial one; the next save does, and the third leaves it
    // alone.
    day.Save(R"({"board":[]})", 300, 0, 1);
    day.Save(BOARD, 300, 0, 1);
    day.Save(LATER_BOARD, 300, 299, 3);
    EXPECT_TRUE(day.IsSaved());
    day.IsCompleted = day.IsEndGame = true;
    day.Reset();
    Kill();
    Start();

    // The month key is year times 100 plus month, so 4 March 2026 is found under 202603 and 4,
    // without its hour.
    const DailyChallengeData& stored = Record().MonthYearChallenges.at(202603).Data.at(4);
    EXPECT_EQ(stored.jDataInit, BOARD);
    EXPECT_EQ(stored.Date, DateTime(2026, 3, 4));
    EXPECT_EQ(std::tuple(stored.ScoreTarget, stored.ScoreAchieved, stored.ScoreMultiCoeff),
              std::tuple(300, 0, 1));
    EXPECT_TRUE(stored.IsCompleted);
    EXPECT_FALSE(stored.IsSaved() || stored.IsEndGame);
}

TEST_F(DailyChallengeSaveTest, ATargetDiffersFromTheNeighboursThatWereDealt) {
    RestartWithRemote(R"({"PerLevelManualDaily": 0})");
    Day({2025, 12, 31}).Init(BOARD, 400, 0, 1);
    // This neighbour has a score but no board, so 450 stays available while 400 is excluded.
    Day({2026, 1, 2}).Init(std::nullopt, 450, 0, 1);
    const std::vector targets{300, 400, 450};

    std::set<int> drawn;
    for (int draw = 0; draw < 50; ++draw) drawn.insert(Record().GetDailyTargetScore({2026, 1, 1}, targets));
    EXPECT_THAT(drawn, testing::ElementsAre(300, 450));
    // A day that already has its board answers with its own 400, although the list holds just 300.
    EXPECT_EQ(Record().GetDailyTargetScore({2025, 12, 31}, {300}), 400);
}

TEST_F(DailyChallengeSaveTest, CountsWinsWithoutStoringTheMonthsItLooksAt) {
    Day({2025, 12, 31}).IsCompleted = true;
    Day({2026, 3, 1}).IsCompleted = true;
    Day({2026, 3, 2});
    EXPECT_EQ(Record().GetNumberOfDailyChallengesCompleted(), 2);
    // Counting passes over January and February without adding entries for them.
    EXPECT_EQ(Record().MonthYearChallenges.size(), 2U);
}

}  // namespace

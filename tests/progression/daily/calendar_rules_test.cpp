/*
 * Checks the calendar's rules on dates and stored days without any screen. Start sets up the local
 * run whose clock gives the current day, and the tests then change the day records that
 * CalendarRules reads.
 */
#include "progression/daily/calendar_rules.h"

#include <gtest/gtest.h>

#include "data/records/daily_challenge_save.h"
#include "support/local_run.h"

using engine::DateTime;

namespace {

/// Today is 5 March 2026.
class CalendarRulesTest : public testing::Test, public LocalRun {
protected:
    void SetUp() override { Start(); }

    // Creates the record if there is none, and returns a reference, so that a change reaches the
    // store.
    static DailyChallengeData& Day(DateTime date) {
        return DailyChallengeSave::Ins().GetOrCreateChallengeData(date);
    }
    static void Win(int year, int month, int first, int last) {
        for (int day = first; day <= last; ++day) Day({year, month, day}).IsCompleted = true;
    }
};

TEST_F(CalendarRulesTest, WeeksBeginOnMonday) {
    // 0 is Monday and 6 Sunday: 1 June 2026 is a Monday, 1 March 2026 a Sunday.
    EXPECT_EQ(CalendarRules::GetMonthStartDay(2026, 6), 0);
    EXPECT_EQ(CalendarRules::GetMonthStartDay(2026, 3), 6);
}

TEST_F(CalendarRulesTest, OpensOnTheLatestDayStillToBeWon) {
    EXPECT_EQ(CalendarRules::DefaultDay(2026, 3), 5);
    EXPECT_EQ(CalendarRules::DefaultDay(2024, 2), 29);
    Win(2026, 3, 3, 5);
    EXPECT_EQ(CalendarRules::DefaultDay(2026, 3), 2);
    Win(2026, 3, 1, 2);
    // With all days won it falls back to the latest one that can be played: today, or the month's
    // last day.
    EXPECT_EQ(CalendarRules::DefaultDay(2026, 3), 5);

    Win(2025, 3, 2, 31);
    EXPECT_EQ(CalendarRules::DefaultDay(2025, 3), 1);
    Win(2025, 3, 1, 1);
    EXPECT_EQ(CalendarRules::DefaultDay(2025, 3), 31);
}

TEST_F(CalendarRulesTest, OnlyAnUntouchedOrScorelessPastDayTakesAVideo) {
    EXPECT_FALSE(CalendarRules::NeedsVideo({2026, 3, 5}));
    EXPECT_TRUE(CalendarRules::NeedsVideo({2026, 2, 5}));

    DailyChallengeData& day = Day({2026, 3, 4});
    // Asking for the day created its record, and a game begun but not ended needs no video.
    EXPECT_FALSE(CalendarRules::NeedsVideo(day.Date));
    day.IsEndGame = true;
    EXPECT_TRUE(CalendarRules::NeedsVideo(day.Date));
    day.ScoreAchieved = 10;
    EXPECT_FALSE(CalendarRules::NeedsVideo(day.Date));
}

}  // namespace

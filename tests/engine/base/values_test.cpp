/*
 * Checks dates, text formatting and seeded random numbers against results worked out by hand. Each
 * test stands alone, with no engine fixture and no state shared between them.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/random.h"

namespace engine {
namespace {

// None lies below zero, so Apple is 0 and Pear 1; Format must find a name for a negative value
// too.
enum class Fruit { None = -1, Apple, Pear };

TEST(DateTime, CountsTicksFromYearOneAndKnowsTheCalendar) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    const DateTime leapDay(2028, 2, 29, 23, 59, 59);
    // Weekdays count from Sunday as 0, so this Tuesday is 2. Days of the year count from 1: 31 +
    // 29 = 60.
    EXPECT_EQ(leapDay.DayOfWeek(), 2);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddSeconds(1).ToString(), "2028-03-01T00:00:00");
    // A day that the target month lacks becomes that month's last one.
    EXPECT_EQ(leapDay.AddYears(1).Date(), DateTime(2029, 2, 28));
    EXPECT_EQ(leapDay.AddMonths(-2).Date(), DateTime(2027, 12, 29));
    // Sums beyond the calendar stop at its ends instead of overflowing.
    EXPECT_EQ(leapDay.AddDays(1e300), DateTime::Max());
    EXPECT_EQ(leapDay.AddDays(-1e300), DateTime());
}

TEST(DateTime, ParsesOnlyRealDates) {
    EXPECT_EQ(DateTime::Parse("2026-03-05T10:20:30"), DateTime(2026, 3, 5, 10, 20, 30));
    for (const char* text :
         {"", "2026-02-29", "2026-13-01", "2026-03-05T24:00:00", "2026/03/05", "20x6-03-05"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Format, FillsPlaceholdersAndLeavesFaultyOnesAlone) {
    EXPECT_EQ(Format("{1}:{0:D2} {0:000} {2:F1} {3:N0}", 7, "x", 0.25f + 1.f / 16, -1234567),
              "x:07 007 0.3 -1,234,567");
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, Fruit::Pear, Fruit::None, 0.1f), "True Pear None 0.1");
    EXPECT_EQ(Format("{{0}} {1} {x} {0", 1), "{0} {1} {x} {0");
}

TEST(Random, RepeatsItsSeedAndCoversTheHalfOpenRange) {
    Random first(42);
    Random again(42);
    std::set<int> drawn;
    for (int count = 0; count < 200; ++count) {
        const int number = first.Range(-2, 3);
        EXPECT_EQ(number, again.Range(-2, 3));
        drawn.insert(number);
    }
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1, 2}));
    // An empty range gives its lower bound.
    EXPECT_EQ(first.Range(5, 5), 5);
    EXPECT_NE(Random(1).Range(0, 1'000'000), Random(2).Range(0, 1'000'000));
}

}  // namespace
}  // namespace engine

/*
 * Checks how a number of badges is split into rows.
 */
#include "progression/journey/awards/badge_group.h"

#include <gtest/gtest.h>

TEST(BadgeGroupTest, SpreadsBadgesEvenlyOverTheFewestRows) {
    // 13 badges need three rows of at most six; 13 / 3 rounded up is 5, which leaves 5, 5 and 3.
    const std::pair<int, std::vector<int>> cases[] = {{0, {}},      {6, {6}},        {7, {4, 3}},
                                                      {12, {6, 6}}, {13, {5, 5, 3}}, {20, {5, 5, 5, 5}}};
    for (const auto& [badges, rows] : cases) EXPECT_EQ(BadgeGroup::RowCounts(badges), rows) << badges;
}

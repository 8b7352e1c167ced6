/*
 * Checks how bracketed plural forms in a text are chosen by count and language, first across
 * several languages and then through the Arabic forms one by one.
 */
#include "engine/locale/plural.h"

#include <gtest/gtest.h>

namespace {

TEST(Plurals, FollowTheRulesOfTheLanguage) {
    // Neither block has every form; a category that a block lacks falls back to "other".
    const std::string forms = "a [one:1/few:2/other:3] b [few:x/other:y]";
    // French counts 0 as one. Russian goes by the ending: 21 is one and 23 few, but 12 is many,
    // which neither block lists, so both use "other".
    for (const auto& [language, count, expected] : {std::tuple{"en", 1, "a 1 b y"},
                                                    {"en", 3, "a 3 b y"},
                                                    {"fr", 0, "a 1 b y"},
                                                    {"ru", 21, "a 1 b y"},
                                                    {"ru", 23, "a 2 b x"},
                                                    {"ru", 12, "a 3 b y"},
                                                    {"ar", 10, "a 2 b x"}}) {
        EXPECT_EQ(engine::ChoosePlurals(forms, count, language), expected) << language << count;
    }
    // A bracket that is never closed stays as it is.
    EXPECT_EQ(engine::ChoosePlurals("a [one:1", 1, "en"), "a [one:1");
}

// Arabic tells six forms apart, and goes by the last two digits from a hundred on.
TEST(Plurals, ArabicHasAZeroADualAFewAndAMany) {
    const std::string forms = "[zero:z/one:o/two:t/few:f/many:m/other:x]";
    // 103 ends in 03 and is few, 111 and 1011 end in 11 and are many. The dual is for 2 itself, so
    // 102 and 1002 are other.
    const std::pair<int, const char*> cases[] = {
        {0, "z"},   {1, "o"},   {2, "t"},   {3, "f"},   {10, "f"},  {11, "m"},   {99, "m"},  {100, "x"},
        {101, "x"}, {102, "x"}, {103, "f"}, {111, "m"}, {200, "x"}, {1002, "x"}, {1011, "m"}};
    for (const auto& [count, form] : cases)
        EXPECT_EQ(engine::ChoosePlurals(forms, count, "ar"), form) << count;
}

}  // namespace

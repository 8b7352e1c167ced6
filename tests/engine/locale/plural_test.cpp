#include "engine/locale/plural.h"

#include <gtest/gtest.h>

namespace {

TEST(Plurals, FollowTheRulesOfTheLanguage) {
    const std::string forms = "a [one:1/few:2/other:3] b [few:x/other:y]";
    for (const auto& [language, count, expected] : {std::tuple{"en", 1, "a 1 b y"},
                                                    {"en", 3, "a 3 b y"},
                                                    {"fr", 0, "a 1 b y"},
                                                    {"ru", 21, "a 1 b y"},
                                                    {"ru", 23, "a 2 b x"},
                                                    {"ru", 12, "a 3 b y"},
                                                    {"ar", 10, "a 2 b x"}}) {
        EXPECT_EQ(engine::ChoosePlurals(forms, count, language), expected) << language << count;
    }
    EXPECT_EQ(engine::ChoosePlurals("a [one:1", 1, "en"), "a [one:1");
}

}  // namespace

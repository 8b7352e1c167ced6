/*
 * Checks how long the splash screen stays and how an interface level is read from a system
 * description.
 */
#include "screens/startup/splash_screen.h"
#include "support/play_test.h"

namespace {

using SplashTest = PlayTest;

TEST_F(SplashTest, ShowsTheVersionAndLeavesAfterThreeSeconds) {
    Launch();
    // The two waits bracket the limit: still there at 2.9 seconds, gone by 3.2.
    Wait(2.9);
    EXPECT_EQ(SceneName(), "splash");
    EXPECT_TRUE(HasText("Version: "));
    Wait(0.3);
    EXPECT_EQ(SceneName(), "main");
}

TEST(InterfaceLevel, IsTheNumberAfterTheFirstDash) {
    EXPECT_EQ(SplashScreen::InterfaceLevel("OS 13 / API-33 (TQ-1)"), 33);
    EXPECT_EQ(SplashScreen::InterfaceLevel("API-32"), 32);
    // No dash, no digits after it, or a letter before or behind the digits gives no number at all.
    for (const char* text : {"API 33", "API-", "6.1-rc1", "API-3x"}) {
        EXPECT_EQ(SplashScreen::InterfaceLevel(text), std::nullopt) << text;
    }
}

}  // namespace

/*
 * Works the theme chooser and follows two stored values: CurrentTheme moves as soon as a theme is
 * tried, DefaultTheme only once it is confirmed. Locked themes are tried after a video.
 */
#include "data/records/theme_profile_data.h"
#include "support/progression_test.h"

namespace {

class ThemeChooserTest : public ProgressionTest {
protected:
    static Kavrin::ThemeProfileData& Themes() { return Kavrin::ThemeProfileData::Ins(); }

    void OpenChooser() {
        Click("new_game");
        AwaitReady();
        Click("theme");
        AwaitDialog("CustomTheme");
    }
};

TEST_F(ThemeChooserTest, AThemeIsUnlockedByVideoTriedAndKept) {
    Begin();
    OpenChooser();
    Click("theme_2");
    EXPECT_EQ(Themes().CurrentTheme, 0);
    Click("ad_close");
    Await("the reward", [] { return Themes().CurrentTheme == 2; });
    // Closing without confirming drops the trial but keeps the unlock: the second click on theme_2
    // needs no video, and the unlock event stays at one.
    Answer("CustomTheme", "close");
    EXPECT_EQ(Themes().CurrentTheme, 0);

    Restart();
    OpenChooser();
    Click("theme_2");
    Answer("CustomTheme", "confirm");
    EXPECT_TRUE(Look().ready);
    Restart();
    EXPECT_EQ(Themes().CurrentTheme, 2);
    EXPECT_EQ(Themes().DefaultTheme, 2);
    EXPECT_EQ(CountOfEvent("theme_unlock"), 1);
}

TEST_F(ThemeChooserTest, AThemeOnlyTriedSurvivesAQuit) {
    Begin();
    Themes().UnlockTheme(1);
    OpenChooser();
    Click("theme_1");
    // Restarted with the chooser still open, so the theme is neither confirmed nor given up.
    Restart();
    EXPECT_EQ(Themes().CurrentTheme, 1);
    EXPECT_EQ(Themes().DefaultTheme, 0);
}

TEST_F(ThemeChooserTest, WithoutAVideoNothingIsUnlocked) {
    SetSettings({{"ads", "none"}});
    Begin();
    OpenChooser();
    Click("theme_2");
    Wait(10);
    EXPECT_FALSE(Themes().IsThemeUnlocked(2));
    EXPECT_EQ(Themes().CurrentTheme, 0);
}

}  // namespace

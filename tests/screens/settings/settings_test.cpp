/*
 * Exercises the settings dialog from the home screen and from a running game: switches, languages,
 * tutorial, outside screens and the debug jump. Each test opens it by clicking and reads the
 * effect from the trace, the visible texts, the board or the profile. Several restart the game or
 * leave the board to see what outlives the dialog.
 */
#include "drive/scene_probe.h"
#include "engine/runtime.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "presentation/board/zo_game_board_ui.h"
#include "screens/screens_test.h"
#include "screens/settings/dialog_setting.h"
#include "screens/settings/settings_debug_panel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using SettingsTest = ScreensTest;

TEST_F(SettingsTest, TheSwitchesAnswerOnlyThroughWhatIsOnAndAreRemembered) {
    LaunchToHome();
    Click("settings");
    Wait(1);
    // Opening the dialog may leave entries of its own, so the trace is cleared to count just the
    // switches.
    ClearTrace();
    // Sound goes off before the click is answered, so there is a haptic but no sound. Vibration
    // then goes off without a haptic, and sound coming back on is heard at once.
    Click("sound");
    EXPECT_THAT(Traced("sound"), IsEmpty());
    EXPECT_EQ(Traced("haptic").size(), 1U);
    Click("vibration");
    EXPECT_EQ(Traced("haptic").size(), 1U);
    Click("sound");
    EXPECT_THAT(TracedNames("sound"), ElementsAre("ToggleSound"));

    Kill();
    LaunchToMain();
    EXPECT_TRUE(Profile().soundOn);
    EXPECT_FALSE(Profile().vibrateOn);
}

TEST_F(SettingsTest, EveryLanguageShowsAtOnceAndFits) {
    LaunchOnJourney();
    Click("settings");
    // The map is sorted by name, so Vietnamese comes last whatever the order written here. That is
    // why the restart below expects a Vietnamese text.
    const std::map<std::string, std::string> dates{
        {"Vietnamese", "05 thg 3 26"}, {"Arabic", "26 مارس 05"},  {"Spanish", "05 mar 26"},
        {"French", "05 mars 26"},      {"German", "05 März 26"},  {"Indonesian", "05 Mar 26"},
        {"Chinese", "05 3月 26"},      {"Russian", "05 мар. 26"}, {"Portuguese", "05 mar. 26"}};
    for (const auto& [language, date] : dates) {
        Click("language");
        Click("language_" + language);
        EXPECT_TRUE(HasText(date)) << Situation();
        // None of these English texts may remain, on the screen behind the dialog either, before
        // the language list is closed.
        EXPECT_FALSE(HasText("New Game") || HasText("Sunny Coast") || HasText("Settings")) << language;
        Click("back");
        EXPECT_THAT(OverflowingTexts(), IsEmpty()) << language;
    }
    Restart();
    EXPECT_TRUE(HasText("Ván mới"));
}

TEST_F(SettingsTest, InAGameItFreezesTheBoardAndPutsTheHintBack) {
    // The two fives are the pair that the hint marks, so two tiles must be highlighted again after
    // the dialog closes.
    ContinueClassic({"1 2 3 4 5 5"});
    Click("hint");
    Wait(1);
    const engine::Handle<ZoGameBoardUI> board = GameManager::Ins().GetGameRef()->BoardUI();
    Click("settings");
    EXPECT_FALSE(board->EnableInput());
    Click("close");
    AwaitReady();
    EXPECT_EQ(board->HintHighlightTiles().size(), 2U);
}

TEST_F(SettingsTest, ItLetsGoOfABoardThatIsGone) {
    ContinueClassic({"1 2 3 4 5 5"});
    Click("settings");
    Click("close");
    AwaitReady();
    Click("home");
    AwaitScreen("PortalScreen");
    // Kept to show that opening and closing the dialog at home does not overwrite the saved game.
    const std::string saved = Profile().GetSaveGamePlay("GameData_None");
    int shownOutsideAGame = 0;
    DialogSetting::OnShow().Connect(engine::WholeRun(), [&] { ++shownOutsideAGame; });

    Click("settings");
    Click("close");
    // The dialog did announce itself outside a game, so the unchanged save is not due to a signal
    // that never came.
    EXPECT_EQ(shownOutsideAGame, 1);
    EXPECT_EQ(Profile().GetSaveGamePlay("GameData_None"), saved);

    Click("continue");
    AwaitReady();
    Click("settings");
    // The continued game has a new board, and the dialog must freeze that one, not the board it
    // met before.
    EXPECT_FALSE(GameManager::Ins().GetGameRef()->BoardUI()->EnableInput());
}

TEST_F(SettingsTest, TheReplayedTutorialReturnsToTheOpenDialog) {
    LaunchToHome();
    Click("settings");
    Click("tutorial");
    AwaitScreen("TutorialGameScreen");
    Click("skip");
    Click("confirm");
    AwaitScreen("PortalScreen");
    Wait(1);
    // Leaving the tutorial brings back the dialog it was started from, and the clicks below show
    // that home still answers.
    EXPECT_THAT(Dialogs(), ElementsAre("Setting"));
    Click("close");
    Click("new_game");
    AwaitReady();
}

TEST_F(SettingsTest, TheLeaderboardDismissesTheHighlightAndEveryOutsideScreenLeadsBack) {
    SetSettings({{"group_address", "https://example.org/group"}});
    LaunchToHome({{"ShowedAchievementLeaderboardAnnouncement", false}});
    Click("confirm");
    for (const char* screen : {"leaderboard", "achievements", "help"}) {
        Click(screen);
        // An outside screen is an overlay above the dialog, so close reaches the overlay first and
        // Setting is still open beneath it.
        Await(screen, [] { return engine::Runtime::Current().TopOverlay() != nullptr; });
        Click("close");
        Wait(1);
        EXPECT_THAT(Dialogs(), ElementsAre("Setting"));
    }
    EXPECT_TRUE(Profile().ShowedAchievementLeaderboardAnnouncement);
    EXPECT_FALSE(HasButton("cancel"));
    EXPECT_EQ(CountTraced("event", "leaderboard_viewed"), 1);

    Click("community");
    EXPECT_THAT(TracedNames("open"), ElementsAre("https://example.org/group?locale=en-US"));
}

TEST_F(SettingsTest, TheDebugJumpTakesOnlyAJourneyThatExists) {
    LaunchOnJourney(3);
    // Refused are zero, a negative number, a number past the last journey, trailing letters and a
    // value too large for an int. As 7 fails and 6 passes, there are six journeys.
    for (const char* text : {"", "0", "-1", "7", "2x", "99999999999"}) {
        EXPECT_FALSE(SettingsDebugPanel::JumpToJourney(text)) << text;
    }
    EXPECT_EQ(Profile().journeyLevelToPlay, 3);
    EXPECT_TRUE(SettingsDebugPanel::JumpToJourney("6"));
    // The typed number counts from 1 and the stored one from 0, so 6 becomes 5, and play starts
    // again at level 1.
    EXPECT_EQ(Profile().currentJourneyEvent, 5);
    EXPECT_EQ(Profile().journeyLevelToPlay, 1);
}

}  // namespace

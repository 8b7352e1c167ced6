/*
 * Leads a player through the game in each language and has Gallery check and draw what appears.
 * Each tour is a method that sets up remote values and a profile, taps its way to a situation and
 * calls See or one of its variants; where play would take too long, it changes the live profile,
 * board or clock instead. The table TOURS names the tours, and the test at the end runs them from
 * an empty data folder. The dialogs seen on the way add up across tours, and the test finally
 * compares them with the dialogs that exist.
 */
#include "gallery/gallery.h"

#include "data/content/journey.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"
#include "engine/base/enum_names.h"
#include "engine/locale/localization.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "platform/local/system_screen.h"
#include "playable/tutorial/closing_card.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/hud/text_box_hint.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "services/games/achievements.h"
#include "services/support/help_shift_controller.h"

namespace {

// Every screen, page and dialog, by real taps wherever a player can get there in a few.
class Tours : public Gallery {
public:
    // There is no Begin here: with an empty data folder the game starts as for a new player and
    // goes to the tutorial.
    void FirstRun() {
        Configure();
        Launch();
        See("splash", 2);
        AwaitScreen("TutorialGameScreen");
        for (int step = 0; step < 7; ++step) {
            const auto tutorial = GameManager::Ins().TutorialController();
            // The pictures count from 1 and the tutorial from 0, so tutorial_1 shows step 0.
            Await("the step", [&] { return tutorial->CurrentTutorialIndex() == step; });
            See("tutorial_" + std::to_string(step + 1), 2);
            // The offer to skip is shown once and declined, so that the remaining steps can
            // follow.
            if (step == 0) {
                Click("skip");
                SeeDialog("tutorial_skip", "Common", "cancel");
                Answer("Common", "cancel");
            }
            // Step 5, the sixth, asks for the add button. The other steps name a pair of cells; if
            // one had none, value() would throw and end the tour.
            if (step == 5) {
                Click("add");
            } else {
                const auto cells = tutorial->GetPairIndexes().value();
                TapPair(cells[0], cells[1]);
            }
        }
        SeeDialog("tutorial_complete", "CompleteTutorial", "continue");
        Click("continue");
        AwaitReady();
        See("classic_first");
        Click("theme");
        See("themes_locked", 0.6);
        // Moves the theme record on by three stages without playing them, so that the themes go
        // from locked to offered.
        for (int stage = 0; stage < 3; ++stage) Kavrin::ThemeProfileData::Ins().NextStage();
        See("themes_offered", 3);
    }

    void Newcomer() {
        // These two flags differ from those of a player who has seen it all, and bring up the
        // announcement before anything else.
        Begin({{"ShowedAchievementLeaderboardAnnouncement", false}, {"firstTutorial", true}});
        SeeDialog("announcement", "AchievementLeaderboardAnnouncement", "confirm");
        Click("confirm");
        SeeDialog("settings_highlight", "Setting", "cancel");
        Click("cancel");
        See("settings");
        Click("language");
        See("languages");
        Click("back");
        SeeOutsideScreen("leaderboard", "leaderboards_empty");
        SeeOutsideScreen("help", "help");
        Answer("Setting", "close");
        See("home_new");
        Click("hide_hint");
        OpenTab("tab_score");
        See("scores_empty");
        OpenTab("tab_journey");
        See("journey_locked");
        OpenTab("awards");
        See("awards_empty");
        OpenTab("tab_daily");
        See("daily_empty");
        Click("daily_help");
        See("daily_help_1");
        Click("continue");
        See("daily_help_2");
    }

    // Goes from the home pages into a saved game, and then through a stage's end, two losses and a
    // new record. Boards are laid out by SetBoard just before the move that needs them.
    void Classic() {
        json profile =
            SavedClassicGame({"4 -1 -9 7 2 -5 -5 8 6", "9 3 -2 -8 -6 -4 7 1 5", "2 6 5 8 4 9 -3 -7 2",
                              "-6 7 9 3 1 2 5 4 1", "5 6 2 8 6 7 3 7 3", "1 2 9 5"},
                             3, 1284);
        // Records and the further fields go over the saved game's own members, so the profile has
        // a game under way as well as scores to show.
        profile.update(Records());
        profile.update({{"LevelStageMode", {3, 3, 3, 3, 3, 3}}, {"totalWinDaily", 1}, {"checkHandHint", 2}});
        Begin(profile);
        // One won daily challenge brings up this dialog, which has to be closed before the home
        // page can be seen.
        Answer("UnlockJourney", "close");
        See("home");
        Click("new_game");
        SeeDialog("new_game", "NewGameClassic", "cancel");
        Answer("NewGameClassic", "cancel");
        OpenTab("tab_score");
        See("scores");
        // One achievement is unlocked and one is under way, so the list opened below shows both
        // kinds.
        Achievements::Unlock(Achievements::SCORE_5000);
        Achievements::Increment(Achievements::FARMER, 3);
        Click("settings");
        SeeOutsideScreen("leaderboard", "leaderboards");
        SeeOutsideScreen("achievements", "achievements");
        Answer("Setting", "close");
        OpenTab("tab_home");

        Click("continue");
        AwaitReady();
        Click("hint");
        See("hint_guide", 2);
        Click("close");
        See("classic");
        Click("settings");
        SeeDialog("settings_in_game", "Setting", "close");
        Answer("Setting", "close");

        SetBoard({"1 2 1 2 1 2 1 2 5", "5 4 3 4 3 4 3 4 3", "1 2 1"});
        // Cells are given as column and row: the 5 at the end of the first row and the 5 at the
        // start of the second.
        TapPair({8, 0}, {0, 1});
        See("praise", 0.7);
        // No two of these numbers make a pair, so the hint has to answer with its tip.
        SetBoard({"1 2 3"});
        AwaitReady();
        Click("hint");
        SeeTerm("no_pairs", "TXT_HUD_TIP_NO_PAIR", 2);
        Click("add");
        // A player would have to hesitate for three minutes.
        const engine::Node& hud = GameManager::Ins().GetGameRef()->InGameHUD->GetNode();
        hud.FindDescendant("tip_add_row")->Get<Kavrin::TextBoxHint>()->Show();
        SeeTerm("stuck", "TXT_HUD_TIP_ADD_ROW");
        // The two fives are the whole board, so taking them clears the stage.
        SetBoard({"5 5"});
        TapPair({0, 0}, {1, 0});
        AwaitDialog("Effect");
        See("stage_cleared", 0.7);
        std::string stage = engine::Translate("TXT_STAGE_X");
        // The saved game is at stage 3, so the banner announces 4. The placeholder is filled in
        // here because the translation still holds {x}; were it absent, replace would throw.
        stage.replace(stage.find("{x}"), 3, "4");
        Await("the banner", [&] { return HasText(stage); });
        See("next_stage", 0.5);

        LoseGame();
        SeeTerm("no_pairs_title", "TXT_NO_PAIRS_LEFT", 2.3);
        SeeDialog("revive_free", "Revive", "revive");
        Click("revive");
        // The free revive has been used, so the second loss offers one for a video.
        LoseGame();
        SeeDialog("revive_video", "Revive", "revive");
        Click("cancel");
        SeeDialog("classic_over", "GameOver", "retry");
        Click("retry");
        See("classic_goal", 1.8);

        AwaitReady();
        // Just above the best score in Records, 11360, so that the next pair sets a new record.
        GlobalInfo::Info().ClassicCurrentScore = 12480;
        SetBoard({"5 5 1 9 2"});
        TapPair({0, 0}, {1, 0});
        See("record_toast", 0.9);
        Lose("classic_record");
    }

    void Themes() {
        Begin(Records());
        Click("new_game");
        PlayMoves(5);
        Click("theme");
        SeeDialog("themes", "CustomTheme", "close");
        Click("theme_1");
        // The ad first offers to be skipped and later to be closed; the two pictures show it
        // before and after the reward is earned.
        AwaitButton("ad_skip");
        See("reward_wait");
        AwaitButton("ad_close");
        See("reward_ready");
        Click("ad_close");
        See("themes_trying");
        Answer("CustomTheme", "confirm");
        // Sets each theme in the record directly, without watching an ad for it.
        for (int theme = 1; theme <= 5; ++theme) {
            Kavrin::ThemeProfileData::Ins().UnlockTheme(theme);
            Kavrin::ThemeProfileData::Ins().SetCurrentTheme(theme);
            See("theme_" + std::to_string(theme));
        }
    }

    void Daily() {
        // The journey's condition is put at 99, far above the 37 days marked as won below, since
        // this tour answers no dialog about journeys.
        Configure({{"ConditionUnlockJourney", 99}, {"PlayPreDailyWithRV", true}});
        Begin();
        // February 2026 has 28 days, so the whole month is won, which the full month's picture
        // needs.
        for (int day = 1; day <= 28; ++day) MarkWon({2026, 2, day});
        for (const int day : {1, 2, 3, 5, 6, 9, 10, 11, 13}) MarkWon({2026, 3, day});
        // The days were marked in the running game's record; starting again builds the pages with
        // them.
        Restart();
        OpenTab("tab_daily");
        See("daily");
        // Day 4 is missing from the won days above, so it is a past day that can still be played.
        Click("day_4");
        See("daily_past_day");
        Click("previous_month");
        See("daily_full_month", 3);
        Click("next_month");
        OpenTab("trophies");
        See("trophies");
        OpenTab("challenges");

        // The tour's clock stands at 17 March, so this is the challenge of the day.
        Click("day_17");
        Click("play");
        See("daily_target", 1.8);
        PlayMoves(14);
        See("daily_game");
        Click("home");
        Wait(1);
        See("daily_in_progress");
        Click("play");
        SeeDialog("daily_saved_game", "ConfirmDaily", "continue");
        Answer("ConfirmDaily", "continue");
        // Puts the score at 60 percent of the target, so that the lost game shows some progress.
        // The multiplication comes first to keep whole numbers exact: 500 * 6 / 10 is 300, while 6
        // / 10 alone would be 0.
        Profile().GameplaySaved.ScoreModeCurrentScore = Profile().GetDailyTargetScore() * 6 / 10;
        Lose("daily_lost");
        Click("retry");
        WinLevel();
        SeeDialog("daily_won", "Win", "continue");
        Click("continue");
        OpenTab("tab_home");
        See("home_daily_done");
    }

    // Follows a journey from its offer to its last level, and then lets time pass for the reminder
    // and for the end of the next one.
    void FirstJourney() {
        Begin({{"totalWinDaily", 1}});
        SeeDialog("journey_new", "UnlockJourney", "play");
        Answer("UnlockJourney", "play");
        See("journey_start", 2);
        GoToLevel(5);
        See("journey");
        Click("play");
        PlayMoves(8);
        See("score_level");
        // Leaving a level that has been begun and tapping play again brings the question about the
        // saved game.
        Click("home");
        Click("play");
        SeeDialog("journey_saved_game", "ContinueJourney", "continue");
        Answer("ContinueJourney", "continue");
        Lose("score_level_lost");
        Click("retry");
        WinLevel();
        SeeTerm("win_title", "TXT_WELL_DONE", 3.2);
        SeeDialog("score_level_won", "Win", "next");

        // The last level gives the badge and completes the journey, so the dialogs about both
        // follow one win.
        GoToLevel(Journey::Ins().LevelCount());
        Click("play");
        WinLevel();
        SeeDialog("badge_level_won", "Win", "continue");
        Click("continue");
        SeeTerm("badge", "TXT_TAP_TO_COLLECT");
        Answer("CollectBadge", "confirm");
        SeeTerm("journey_complete", "TXT_JOURNEY_COMPLETE");
        // The next journey is offered right after the completed one, and taking it is what makes
        // the reminder below possible.
        AwaitDialog("UnlockJourney");
        Answer("UnlockJourney", "play");
        Wait(3);
        OpenTab("awards");
        See("awards");

        ComeBackAfterDays(1);
        SeeDialog("journey_reminder", "UnlockJourney", "close");
        // By now the time of the journey that was taken up has run out.
        ComeBackAfterDays(60);
        SeeDialog("journey_over", "JourneyCompleted", "continue");
    }

    void Mechanics() {
        BeginJourney(1, 1);
        // The gems level comes last because the retry after the loop plays on from the lost game
        // that this one leaves behind.
        for (const auto& [level, name] : {std::pair{3, "wood"}, {7, "ice"}, {5, "gems"}}) {
            GoToLevel(level);
            Click("play");
            SeeDialog(std::string(name) + "_explained", "MechanicTutorial", "continue");
            Answer("MechanicTutorial", "continue");
            See(std::string(name) + "_target", 1.2);
            AwaitReady();
            Click("add");
            PlayMoves(4);
            See(name, 2.5);
            Lose(std::string(name) + "_lost");
        }
        Click("retry");
        WinLevel();
        AwaitButton("next");
        See("win", 1.7);
    }

    void Event() {
        // The clock stands at 17 March, 10:00, so the event is still to come. Three days later, on
        // 20 March, it is running, and ten days after that, on 30 March, it is past the end that
        // ConfigureEvent sets, 29 March.
        ConfigureEvent("lantern_night", "19/03/2026 12:00:00");
        BeginJourney(4, 9);
        OpenTab("tab_journey");
        OpenTab("event");
        See("event_coming");
        OpenTab("tab_home");
        ComeBackAfterDays(3);
        Answer("UnlockJourney", "close");
        // The dialog about the event is looked for on a new start, once the one about the journey
        // has been closed.
        Restart();
        SeeDialog("event_new", "UnlockEvent", "close");
        Answer("UnlockEvent", "close");
        See("home_event");
        Click("join_event");
        See("event", 2);
        Click("play");
        PlayMoves(5);
        See("event_level");
        ComeBackAfterDays(10);
        SeeDialog("event_over", "EventCompleted", "continue");
    }

    void EventWon() {
        // Began a week before the tour's clock, so the event is already running at the start.
        ConfigureEvent("harvest_fair", "10/03/2026 00:00:00");
        BeginAfterLastJourney();
        Answer("UnlockEvent", "play");
        auto& event = Kavrin::SpecialEventProfiler::Ins();
        // Leaves one level to win: with 12 levels this is 11. The restart then lets the map show
        // it.
        event.CurLevelPlaying = event.NumLevel - 1;
        Restart();
        OpenTab("tab_journey");
        OpenTab("event");
        WinAndReturn();
        Answer("CollectBadge", "confirm");
        SeeTerm("event_complete", "TXT_EVENT_COMPLETE");
    }

    void TestAds() {
        Configure({{"AudioAdSettings", {{"enable", true}}},
                   {"EnableInAppAds", true},
                   {"TimeWaitToShowInterstitial", 0}});
        SetSettings({{"ads", "all"}});
        BeginJourney(0, 1);
        Click("tab_journey");
        SeeTerm("ad_on_map", "TXT_AD_TEST", 1.5);
        OpenTab("tab_home");
        // The first game of a run has no audio ad.
        Click("new_game");
        AwaitReady();
        // Going home and starting anew makes this the second game of the run.
        Click("home");
        Click("new_game");
        AwaitButton("ad_audio");
        AwaitReady();
        Click("hint");
        See("ads_in_game");
    }

    void NoJourneyLeft() {
        BeginAfterLastJourney();
        See("home_no_journey");
        OpenTab("tab_journey");
        See("journey_none_left");
        // The fourth award belongs to an event: its journey index is -1 and it carries the event's
        // name. The list is set before the tab opens, so that the page is filled from it.
        Profile().awardsInfo = {
            {Now(), 0, 3, ""}, {Now(), 3, 6, ""}, {Now(), 2, 9, ""}, {Now(), -1, 2, "harvest_fair"}};
        OpenTab("awards");
        See("awards_many");
    }

    // What comes only after days of play, or only with other settings, is opened directly.
    void Requests() {
        Configure({{"FakeReview", true}});
        SetSettings({{"group_address", ""}});
        Begin({{"hideRateUsPermanently", false}, {"hideJoinFBPermanently", false}});
        DialogManager::Instance().ShowDialog(DialogType::RateUs);
        See("rate");
        Click("star_3");
        See("rate_stars");
        Click("confirm");
        See("rate_feedback");
        Click("feedback");
        Type("More gems, please");
        Click("confirm");
        See("rate_thanks");
        Answer("RateUs", "confirm");
        DialogManager::Instance().ShowDialog(DialogType::JoinFacebookGroup);
        See("community");
        Click("confirm");
        See("message", 0.8);
        Wait(3);

        using enum DialogType;
        for (const auto& [type, name] : {std::pair{Loading, "loading"},
                                         {ConfirmDownloadData, "download_offer"},
                                         {DownloadData, "download"},
                                         {Achievement, "trophies_dialog"}}) {
            DialogManager::Instance().ShowDialog(type);
            See(name);
            // Each dialog is taken away before the next one opens, so that a picture shows one at
            // a time.
            DialogManager::Instance().Remove(type);
        }
        for (const std::string name : {"consent_form", "interstitial"}) {
            auto* screen = platform::SystemScreen::Open("hd/services/" + name);
            See(name);
            // These screens are not dialogs, so they are closed through the pointer that Open
            // returned.
            screen->Close();
        }
        Kavrin::HelpShiftController::Ins().ShowContact();
        See("contact");
        Click("close");

        Profile().SetPushLocalNotify(5, Journey::Ins().GetJourneyLevelData(0)->GetTitle(false),
                                     Now().AddDays(5));
        SetClock(Now().AddHours(10));
        See("notification", 2.5);
    }

    void StandAloneScenes() {
        for (const char* scene : Application::STAND_ALONE_SCENES) {
            // The scene has to be set before Launch. StartOver clears it again, so a later tour
            // starts in the normal way.
            options.scene = scene;
            Launch();
            See(std::string("scene_") + scene, 2);
        }
        // Opened with two callbacks that do nothing, since the card is just looked at.
        PlayableAds::Tutorial::ClosingCard::Open([] {}, [] {});
        See("scene_closing_card");
    }

private:
    // Changes the record of the running game, so the game has to be started first.
    static void MarkWon(engine::DateTime day) {
        DailyChallengeSave::Ins().GetOrCreateChallengeData(day).IsCompleted = true;
    }

    json Records() const {
        return {{"Score", {1530, 2210, 4875, 9120, 11360}},
                {"HighestClassicStage", 7},
                {"lastLoginDate", Now().ToString()}};
    }

    void ConfigureEvent(const std::string& id, const std::string& start) const {
        Configure({{"SpecialEvent",
                    {{"EventID", id},
                     {"StartDate", start},
                     {"EndDate", "29/03/2026 00:00:00"},
                     {"Enabled", true}}}});
    }

    void BeginAfterLastJourney() {
        Begin({{"totalWinDaily", 99},
               {"currentJourneyEvent", 5},
               {"journeyLevelToPlay", 99},
               {"allJourneysCompleted", true}});
    }

    // For screens that lie over the game as an overlay and are not among its dialogs, which is why
    // this waits for the overlay. The pause at the end lets it go before the next tap.
    void SeeOutsideScreen(const std::string& button, const std::string& situation) {
        Click(button);
        Await(situation, [] { return engine::Runtime::Current().TopOverlay() != nullptr; });
        See(situation, 0.5);
        Click("close");
        Wait(0.5);
    }

    /// On the map, with that level to play.
    void GoToLevel(int level) {
        Profile().journeyLevelToPlay = level;
        Profile().isLevelUpJourney = false;
        // The level is written to the live profile, and the restart builds the map from it. The
        // level-up flag is cleared so that this jump does not pass for a level just won.
        Restart();
        // The game may come back without this tab on screen, and then there is nothing to open.
        if (HasButton("tab_journey")) OpenTab("tab_journey");
    }

    // Declines the revive if one is offered, and leaves the GameOver dialog open, so a caller can
    // go on with retry.
    void Lose(const std::string& situation) {
        LoseGame();
        if (HasDialog("Revive")) Click("cancel");
        SeeDialog(situation, "GameOver", "retry");
    }
};

// The names are what GALLERY_TOUR is compared with, and the order is the order in which the tours
// run.
constexpr std::pair<const char*, void (Tours::*)()> TOURS[] = {
    {"first_run", &Tours::FirstRun},
    {"newcomer", &Tours::Newcomer},
    {"classic", &Tours::Classic},
    {"themes", &Tours::Themes},
    {"daily", &Tours::Daily},
    {"journey", &Tours::FirstJourney},
    {"mechanics", &Tours::Mechanics},
    {"event", &Tours::Event},
    {"no_journey", &Tours::NoJourneyLeft},
    {"requests", &Tours::Requests},
    {"event_won", &Tours::EventWon},
    {"ads", &Tours::TestAds},
    {"scenes", &Tours::StandAloneScenes},
};

TEST_P(Tours, ShowEverythingWhole) {
    const std::string only = Environment("GALLERY_TOUR");
    for (const auto& [name, tour] : TOURS) {
        if (!only.empty() && only != name) continue;
        StartOver();
        // A tour that throws is reported under its name and the next one still runs, which works
        // because StartOver lets none depend on another.
        EXPECT_NO_THROW((this->*tour)()) << name;
    }
    // A single tour meets just some of the dialogs, so the check for completeness would fail.
    if (!only.empty()) return;

    // A new dialog needs a place in a tour.
    constexpr int ABOVE_EVERY_TYPE = 64;
    for (int number = 0; number < ABOVE_EVERY_TYPE; ++number) {
        const auto type = static_cast<DialogType>(number);
        // The numbers are tried one by one, and those without a dialog behind them have no
        // resource name. A dialog type numbered 64 or above would not be reached.
        if (DialogResourceName(type).empty()) continue;
        EXPECT_THAT(dialogsSeen, testing::Contains(std::string(engine::EnumName(type))));
    }
}

// Makes one test for each language, named after it, so that a single language can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Gallery, Tours, testing::ValuesIn(LanguageDefines::CultureInfos),
                         [](const auto& test) { return std::string(test.param.language); });

}  // namespace

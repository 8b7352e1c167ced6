/*
 * Drives sign-in, leaderboards and achievements against the local games service and checks the
 * events they trace, down to their order and fields. Games() reaches into that service to script a
 * refused sign-in or rejected reports; the rest goes through the settings dialog or direct calls
 * to Leaderboards and Achievements. Reports are answered with a delay, hence the short waits
 * before the events are read.
 */
#include "platform/local/games/local_games_service.h"
#include "services/games/achievements.h"
#include "services/games/leaderboards.h"
#include "support/services_test.h"

namespace {

using namespace testing;
using platform::SignInStatus;

class GamesService : public ServicesTest {
protected:
    static platform::LocalGamesService& Games() {
        return Local<platform::LocalGamesService, platform::GamesService>();
    }
};

TEST_F(GamesService, SignsInAtStartAndSendsTheBestScore) {
    LaunchToHome({{"Score", {0, 0, 0, 0, 1234}}});
    Click("settings");
    EXPECT_THAT(EventNames("leaderboard_"),
                ElementsAre("leaderboard_login_success", "leaderboard_sync_start", "leaderboard_sync_success",
                            "leaderboard_submit_score"));
    const json submitted{{"user_id", "local-player"},
                         {"timestamp", "3/5/2026 10:00:00 AM UTC"},
                         {"leaderboard_type", "score"},
                         {"score_value", 1234},
                         {"result", "success"}};
    // One report with six fields: the five above must match, and the sixth is only counted.
    EXPECT_THAT(Reports("event", "leaderboard_submit_score", submitted), ElementsAre(SizeIs(6)));

    Click("leaderboard");
    Await("the leaderboard", [] { return HasText("1234"); });
    // No stage has been cleared, so the stage board has nothing yet; it says what it waits for.
    EXPECT_TRUE(HasText("Clear a Classic stage to set your first record."));
    EXPECT_FALSE(HasText("Play Classic"));
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
    Click("close");
    Wait(0.1);
    EXPECT_THAT(Events("leaderboard_viewed"), SizeIs(1));
    EXPECT_TRUE(HasDialog("Setting"));
}

// Arabic writes its times as English does.
TEST_F(GamesService, WritesTheTimeOfAReportAsThePlayersLanguageDoes) {
    // The game starts in Russian, and each round then switches the language in the settings
    // without a restart.
    LaunchToHome({{"Language", "Russian"}, {"IsAutoCheckLanguage", true}});
    Click("settings");
    // The same moment on 5 March: day first with dots or slashes, or month first with AM. The
    // seconds are left open because the clock runs on while the test clicks.
    const std::pair<std::string, const char*> cases[] = {{"Russian", R"(05\.03\.2026 10:00:[0-9]{2} UTC)"},
                                                         {"Arabic", R"(3/5/2026 10:00:[0-9]{2} AM UTC)"},
                                                         {"French", R"(05/03/2026 10:00:[0-9]{2} UTC)"}};
    for (const auto& [language, timestamp] : cases) {
        Click("language");
        Click("language_" + language);
        Click("back");
        Click("leaderboard");
        Click("close");
        Wait(0.1);
        // Events of earlier rounds stay in the trace, so the latest one belongs to this language;
        // back() needs the list not to be empty.
        ASSERT_THAT(Events("leaderboard_viewed"), Not(IsEmpty())) << language;
        EXPECT_THAT(Events("leaderboard_viewed").back()["timestamp"].get<std::string>(),
                    MatchesRegex(timestamp))
            << language;
    }
}

TEST_F(GamesService, ARefusedSignInIsReportedAndCanBeMadeGoodInTheSettings) {
    // The refusal is scripted for the silent sign-in at launch, so it has to be set up before the
    // game gets that far. The single event shows that no sync is begun after it.
    LaunchScripted([] { Games().silentSignIn = SignInStatus::Declined; });
    Click("settings");
    EXPECT_THAT(EventNames("leaderboard_"), ElementsAre("leaderboard_login_fail"));
    EXPECT_EQ(Events("leaderboard_login_fail").at(0)["error_code"], "AutoAuth failed. status = Declined");

    Click("leaderboard");
    Await("the leaderboard", [] { return HasText("Best stage"); });
}

// For a score, the submission follows the failed sync and carries the error. For a stage, the
// submission comes before the failure and has no error code, and only the last event names the
// error. Both orders are expected as they stand, so tidying one to match the other breaks this
// test.
TEST_F(GamesService, EachKindOfFailedReportHasItsOwnOrderOfEvents) {
    LaunchToHome();
    Games().takesReports = false;
    ClearTrace();
    Leaderboards::ReportBestScore(10);
    // Lets the first report finish, so that the events of the two do not mix.
    Wait(0.1);
    Leaderboards::ReportHighestStage(2);
    Wait(0.1);

    std::vector<std::string> sent;
    for (const engine::TraceEntry& event : Traced("event")) {
        // Only events that name a user are kept; the check for the key comes first because at()
        // throws without it.
        if (!event.params.contains("user_id") || event.params.at("user_id") == engine::TraceValue(""))
            continue;
        const bool hasError = event.params.contains("error_code");
        sent.push_back(event.name +
                       (hasError ? ": " + std::get<std::string>(event.params.at("error_code")) : ""));
    }
    // Only the last eight count, four for each report. With fewer, end() - 8 would point before
    // the beginning, so the test must stop here.
    ASSERT_THAT(sent, SizeIs(Ge(8)));
    EXPECT_THAT(
        std::vector(sent.end() - 8, sent.end()),
        ElementsAre("leaderboard_sync_start", "leaderboard_sync_fail: score submit failed",
                    "leaderboard_submit_score: score submit failed", "leaderboard_error: score submit failed",
                    "leaderboard_sync_start", "leaderboard_submit_score", "leaderboard_sync_fail",
                    "leaderboard_error: GPGS - API Error."));
}

// Three before the restart and two after it make the five that the farmer needs, so a lost count
// would show. The second round goes past the goal and unlocks the riddle master again, yet each is
// reported once. The weekly achievement stays at three and is not reported.
TEST_F(GamesService, AchievementsAddUpAcrossARestartAndAreReachedOnce) {
    LaunchToHome();
    Achievements::Increment(Achievements::FARMER, 3);
    Achievements::Increment(Achievements::DAILY_WEEK, 3);
    Restart();
    for (int repeat = 0; repeat < 2; ++repeat) {
        Achievements::Increment(Achievements::FARMER, 2);
        Achievements::Unlock(Achievements::RIDDLE_MASTER);
    }
    EXPECT_THAT(Reports("games", "achieved"),
                ElementsAre(json{{"achievement", "farmer"}}, json{{"achievement", "riddle_master"}}));

    Click("settings");
    Click("achievements");
    Await("the achievements", [] { return HasText("2 of 24 unlocked"); });
    EXPECT_TRUE(HasText("Remove 5 wood blocks"));
}

}  // namespace

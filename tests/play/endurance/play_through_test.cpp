/*
 * Plays from a fresh installation through successive days, winning daily challenges, journey
 * levels and event levels, and compares the records with what was won. WinOn is the centre: it
 * enters a level or leads on from the last dialog, plays, and repeats until the caller's condition
 * reads the win from the records. A game can also be broken off by a quit or a kill, after which
 * the same loop takes the level up again. The throws, including the seed of each launch, come from
 * one Dice, so the first seed determines them.
 */
#include <fmt/ranges.h>

#include "data/content/game_defines_data.h"
#include "data/content/journey.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "play/endurance/endurance_test.h"

using Kavrin::SpecialEventProfiler;
using Kavrin::UserProfileData;

namespace {

// Must be the first of a month with DAYS_OF_THE_MONTH days, and Everything asks for that month by
// number. Change the three together.
const engine::DateTime FIRST_DAY{2026, 3, 1, 10};
constexpr int DAYS_OF_THE_MONTH = 31;
constexpr int MAX_ATTEMPTS = 60;
constexpr int MAX_MOVES = 5000;
// The chance is thrown before each move, so a game is broken off once in 150 moves on average, and
// sometimes before its first.
constexpr int MOVES_PER_INTERRUPTION = 150;

/// A player who comes back every day and wins what the game deals, by taps alone. It reads the rules' board
/// and the records, but changes nothing in them.
class PlayThroughTest : public EnduranceTest {
protected:
    PlayThroughTest() : EnduranceTest(NumberFromEnvironment("TESSALY_FIRST_SEED", 1)) {}

    // The level to play counts from 1, so one less has been won, and earlier journeys count in
    // full. With journeys of 10 and 12 levels behind and level 4 to play, this gives 3 + 10 + 12 =
    // 25.
    static int JourneyLevelsWon() {
        const auto& profile = UserProfileData::Ins();
        int levels = profile.journeyLevelToPlay - 1;
        for (int journey = 0; journey < profile.currentJourneyEvent; ++journey) {
            levels += Journey::Ins().GetJourneyLevelData(journey)->LevelCount();
        }
        return levels;
    }

    static int BadgesWon() {
        int badges = 0;
        // A profile without awards counts as an empty list, hence as no badges.
        for (const AwardsInfo& award :
             UserProfileData::Ins().awardsInfo.value_or(std::vector<AwardsInfo>())) {
            badges += award.numberOfBadges;
        }
        return badges;
    }

    void InstallAndLearn() {
        SetClock(FIRST_DAY);
        Reopen();
        AwaitScreen("TutorialGameScreen");
        for (int move = 0; !HasQuestion(); ++move) {
            Require(move < MAX_MOVES, "the tutorial to end");
            // A frame spent waiting counts as a move here, so MAX_MOVES bounds the waiting too.
            Look().ready ? MakeMove() : Frame();
        }
        Click("continue");
        AwaitReady();
    }

    void ComeBackTomorrow() {
        Report();
        Quit();
        // Counts from midnight, so the next day starts at 10:00 however long the play took: from
        // 10:37 on 1 March to 10:00 on 2 March. The clock is changed between the two runs of the
        // game, not during one.
        SetClock(Now().Date().AddDays(1).AddHours(10));
        Reopen();
    }

    void WinDaily() {
        // Taken once before the play, so that a game running past midnight is still looked up
        // under the day it was begun.
        const engine::DateTime today = Now();
        WinOn("tab_daily", "challenges", [today] {
            const DailyChallengeData* day = DailyChallengeSave::Ins().GetChallengeData(today);
            return day && day->IsCompleted;
        });
        ++_tally["dailies"];
    }

    void WinJourneyLevels(int count) {
        // Ends early once all journeys are completed, so asking for more levels than are left does
        // no harm to the test.
        for (GoHome(); count > 0 && !UserProfileData::Ins().allJourneysCompleted; --count) {
            const int before = JourneyLevelsWon();
            WinOn("tab_journey", "map", [before] { return JourneyLevelsWon() != before; });
            // WinOn accepts any change of the count; this rejects a win that was counted twice or
            // that lowered it.
            Require(JourneyLevelsWon() == before + 1, "a win to count once");
            ++_tally["journey levels"];
            // With more levels to win, the win dialog stays open so that WinOn can go on through
            // its "next" button.
            if (count == 1 || !HasButton("next")) GoHome();
        }
    }

    void WinEventLevels(int count) {
        const auto level = [] { return SpecialEventProfiler::Ins().CurLevelPlaying; };
        // An event is announced on the other tabs.
        for (GoToTab("tab_score"); count > 0 && SpecialEventProfiler::Ins().IsEventAvailable(); --count) {
            const int before = level();
            WinOn("tab_journey", "event", [&] { return level() != before; });
            Require(level() == before + 1, "a win to count once");
            ++_tally["event levels"];
            // Read straight after the win, while the finished event is still the current one.
            // Everything ends its days by this count.
            if (SpecialEventProfiler::Ins().IsPlayedAllLevel()) ++eventsFinished;
            if (count == 1 || !HasButton("next")) GoHome();
        }
    }

    int eventsFinished = 0;

private:
    void Report() const {
        fmt::print("{} {}\n", Now().ToString(), _tally);
        // Pushes the line out at once, so that progress shows while a long test is still running.
        std::fflush(stdout);
    }

    void Reopen() {
        // The options must be set before the launch that uses them. A new seed each time keeps one
        // start from repeating the last.
        options.seed = dice.Between(0, 1'000'000);
        LaunchToMain();
        ++_tally["starts"];
    }

    /// Plays the level that the page offers until it is won, and stays at the win dialog.
    void WinOn(const std::string& tab, const std::string& page, const std::function<bool()>& isWon) {
        // The condition is asked before the first attempt too, so a level already won is not
        // played again.
        for (int attempt = 0; !isWon(); ++attempt) {
            Require(attempt < MAX_ATTEMPTS, "the level to be won some time");
            // Three times in four the player goes on from the dialog; otherwise the level is
            // entered again by way of the home screen, so both routes are used.
            const bool leadsOn = (HasDialog("Win") && HasButton("next")) || HasDialog("GameOver");
            if (leadsOn && !dice.OneIn(4)) {
                Click(HasDialog("Win") ? "next" : "retry");
            } else {
                Enter(tab, page);
            }
            AwaitReady();
            PlayUntilOverOrInterrupted();
        }
    }

    void Enter(const std::string& tab, const std::string& page) {
        GoToTab(tab);
        if (HasButton(page)) Tap(page);
        // Clears whatever the page has opened, so that "play" can be clicked.
        GoHome();
        Click("play");
        AwaitCalmly("the game to begin", [this] {
            if (ScreenName() != "PortalScreen") return true;
            // An advertisement or a question may come between "play" and the game, and is answered
            // while waiting.
            for (const char* answer : {"ad_close", "continue"}) {
                if (HasButton(answer)) Click(answer);
            }
            return false;
        });
    }

    void PlayUntilOverOrInterrupted() {
        for (int move = 0; !dice.OneIn(MOVES_PER_INTERRUPTION); ++move) {
            Require(move < MAX_MOVES, "the game to end");
            AwaitTurn();
            // AwaitTurn also returns for a question, which may be passing or the end of the game.
            // This waits until it is clear which.
            if (!IsBoardReady()) AwaitReadyOrOutcome();
            if (IsBoardReady()) {
                MakeMove();
                ++_tally["moves"];
            } else if (Outcome() == "Revive") {
                // The game is not over yet: the loop goes on with a revived board or with the
                // outcome that follows a refusal.
                AnswerRevive();
            } else {
                ++_tally[Outcome()];
                AwaitCalmly("a way on", [] { return HasButton("home") || HasButton("continue"); });
                Wait(1);
                return;
            }
        }
        // The level is left unfinished and no dialog leads on, so WinOn enters it afresh after the
        // restart.
        dice.OneIn(2) ? Kill() : Quit();
        Reopen();
    }

    void AnswerRevive() {
        const bool revives = dice.OneIn(2);
        Click(revives ? "revive" : "cancel");
        AwaitCalmly("the offer to close", [this] {
            // Accepting may bring an advertisement, which has to be closed before the dialog can
            // be seen to go.
            if (HasButton("ad_close")) Tap("ad_close");
            return !HasDialog("Revive");
        });
        _tally["revives"] += revives;
    }

    // Running totals for the whole test; no day resets them.
    std::map<std::string, int> _tally;
};

TEST_F(PlayThroughTest, TheFirstTwoDays) {
    InstallAndLearn();
    WinDaily();
    WinJourneyLevels(3);
    ComeBackTomorrow();
    WinEventLevels(1);
    EXPECT_EQ(JourneyLevelsWon(), 3);
    // Together with the check in WinEventLevels, this shows that the count started at 0.
    EXPECT_EQ(SpecialEventProfiler::Ins().CurLevelPlaying, 1);
}

TEST_F(PlayThroughTest, Everything) {
    if (!NumberFromEnvironment("TESSALY_LONG", 0)) GTEST_SKIP() << "Set TESSALY_LONG=1 to run it";
    constexpr int MAX_DAYS = 75;
    const auto events = [] {
        return Kavrin::GameDefinesData::Ins()._specialEventAssets.ListSpecialEventData;
    };

    InstallAndLearn();
    // The number of days is not fixed: it runs until each event has been finished, and MAX_DAYS
    // stops a run that makes no headway.
    for (int day = 0; eventsFinished < std::ssize(events()); ++day) {
        ASSERT_LT(day, MAX_DAYS);
        SCOPED_TRACE(Now().ToString());
        // Day 30 is 31 March, the last that belongs to the month checked below.
        if (day < DAYS_OF_THE_MONTH) WinDaily();
        WinJourneyLevels(5);
        WinEventLevels(3);
        ComeBackTomorrow();
    }

    // The badges placed on the maps of all journeys and events must equal those awarded, so a
    // missing or doubled award shows.
    size_t badges = 0;
    for (int journey = 0; journey < Journey::Ins().GetCountJourney(); ++journey) {
        badges += Journey::Ins().GetJourneyLevelData(journey)->GetListBadgePosition().size();
    }
    for (const SpecialEventData& event : events())
        badges += event.JourneyLevelData->GetListBadgePosition().size();
    EXPECT_EQ(BadgesWon(), badges);
    EXPECT_TRUE(UserProfileData::Ins().allJourneysCompleted);
    EXPECT_EQ(UserProfileData::Ins().NumberOfJourneysCompleted, Journey::Ins().GetCountJourney());
    const MonthYearChallenge* month = DailyChallengeSave::Ins().GetMonthYearChallenge(2026, 3);
    // A month without a record fails the expectation instead of being dereferenced.
    EXPECT_TRUE(month && month->IsCompleted() && month->IsShowAnimComplete);
}

}  // namespace

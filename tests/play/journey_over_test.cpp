#include <memory>
#include <vector>

#include "data/content/journey.h"
#include "engine/runtime.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/journey_controller.h"
#include "support/committed_store.h"
#include "support/forwarding_preferences.h"
#include "support/progression_test.h"

// A journey whose time has run out on screen is over from then on. Closed with its "Journey over" on show,
// or killed at any commit before that dialog's Continue, the game starts on that dialog, with nothing of the
// ended journey to play, and then brings the next journey as a first start at that clock shows it.

namespace {

/// How the game is stopped while "Journey over" is on show.
enum class Stop {
    Close,
    /// A bare kill right after each commit from the wait before the time-out on to the dialog's Continue.
    KillAtEachCommit,
};

struct RunOutCase {
    const char* name;
    /// A level of the journey was played and left unfinished before the time ran out.
    bool leavesALevel;
    Stop stop;
    friend void PrintTo(const RunOutCase& runOut, std::ostream* out) { *out << runOut.name; }
};

constexpr RunOutCase RUN_OUTS[] = {
    {"ClosedOnHome", false, Stop::Close},
    {"ClosedAfterALevel", true, Stop::Close},
    {"KilledOnHome", false, Stop::KillAtEachCommit},
    {"KilledAfterALevel", true, Stop::KillAtEachCommit},
};

/// The game's store, which keeps a copy of what the disk holds after each of its commits.
struct CommitCopies final : ForwardingPreferences {
    CommitCopies(platform::Preferences& store, std::filesystem::path dataFolder)
        : ForwardingPreferences(store), dataFolder(std::move(dataFolder)) {}

    bool Save() override {
        const bool saved = ForwardingPreferences::Save();
        if (!watching) return saved;
        copies.push_back(std::make_unique<CommittedStoreCopy>(dataFolder));
        afterTheTimeOut += Kavrin::UserProfileData::Ins().IsNeedShowJourneyCompleted ? 1 : 0;
        return saved;
    }

    std::filesystem::path dataFolder;
    bool watching = true;
    std::vector<std::unique_ptr<CommittedStoreCopy>> copies;
    int afterTheTimeOut = 0;
};

/// Sunny Coast at its third level, a gem level, three minutes before its end, and then past it.
class NearTheEndOfAJourney : public ProgressionTest {
protected:
    /// With `leavesALevel`, that level is played and left unfinished first.
    void BeginNearTheEnd(bool leavesALevel) {
        BeginJourney(0, 3);
        _end = Profile().currentJourneyEndTime;
        SetClock(_end.AddMinutes(-3));
        if (!leavesALevel) return;
        OpenTab("tab_journey");
        Click("play");
        Answer("MechanicTutorial", "continue");
        AwaitReady();
        Click("home");
        AwaitScreen("PortalScreen");
    }

    void LetItRunOut() {
        Wait(5 * 60);
        AwaitDialog("JourneyCompleted");
        ASSERT_FALSE(Profile().inProgress);
        ASSERT_TRUE(Profile().IsNeedShowJourneyCompleted);
    }

    engine::DateTime _end;
};

class AJourneyThatRanOut : public NearTheEndOfAJourney, public testing::WithParamInterface<RunOutCase> {
protected:
    /// Five minutes past the end: "Journey over" before anything else, then the next journey, with nothing
    /// of the ended one left to continue.
    void ExpectItOverAtTheNextStart(const std::string& stop) {
        SetClock(_end.AddMinutes(5));
        LaunchToMain();
        AwaitScreen("PortalScreen");
        Wait(1);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{"JourneyCompleted"}) << stop << Situation();
        EXPECT_EQ(Profile().currentJourneyEndTime, _end) << stop;
        EXPECT_FALSE(Profile().inProgress) << stop;
        Answer("JourneyCompleted", "continue");
        Answer("UnlockJourney", "close");
        if (!HasText("Level 1")) OpenTab("tab_journey");
        for (const char* shown : {"Whisper Woods", "9 days 23 hours", "Level 1"}) {
            EXPECT_TRUE(HasText(shown)) << stop << shown << "\n" << Situation();
        }
        // A kill leaves the journey's end to the device's notification, which names it.
        EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Sunny Coast"))) << stop << Situation();
        Click("play");
        AwaitReady();
        EXPECT_EQ(ScreenName(), "ScoreGameScreen") << stop << Situation();
    }
};

TEST_P(AJourneyThatRanOut, StaysOverAtTheNextStart) {
    BeginNearTheEnd(GetParam().leavesALevel);
    if (GetParam().stop == Stop::Close) {
        LetItRunOut();
        Quit();
        ExpectItOverAtTheNextStart("");
        return;
    }

    auto watch = std::make_shared<CommitCopies>(engine::Service<platform::Preferences>(), data.Path());
    engine::Provide<platform::Preferences>(watch);
    LetItRunOut();
    watch->watching = false;
    // The dialog's Continue is where the move to the next journey begins.
    Tap("continue");
    Frame();
    ASSERT_GT(watch->afterTheTimeOut, 0) << "Nothing was committed once the time-out was noticed.";
    const std::size_t commits = watch->copies.size();
    for (std::size_t commit = 0; commit < commits; ++commit) {
        Kill();
        watch->copies.at(commit)->PutBack();
        ExpectItOverAtTheNextStart("Killed after commit " + std::to_string(commit + 1) + " of " +
                                   std::to_string(commits) + ": ");
    }
}

INSTANTIATE_TEST_SUITE_P(Stopped, AJourneyThatRanOut, testing::ValuesIn(RUN_OUTS),
                         testing::PrintToStringParamName());

class JourneyOverTest : public ProgressionTest {
protected:
    /// "Journey over" stays back while `flies`, and comes once it has ended.
    void ExpectItAfter(const std::string& what, const std::function<bool()>& flies) {
        ASSERT_TRUE(WaitUntil(flies, 5)) << what << " did not begin.\n" << Situation();
        while (flies()) {
            ASSERT_FALSE(HasDialog("JourneyCompleted")) << "during " << what << "\n" << Situation();
            Frame();
        }
        AwaitDialog("JourneyCompleted");
    }
};

// The time-out is noticed and stored at once; only its dialog waits for the one that the player opened.
TEST_F(JourneyOverTest, WaitsForADialogThatThePlayerOpened) {
    BeginJourney(0, 3);
    SetClock(Profile().currentJourneyEndTime.AddMinutes(-3));
    Click("settings");
    AwaitDialog("Setting");
    Wait(5 * 60);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Setting"}) << Situation();
    EXPECT_TRUE(Profile().IsNeedShowJourneyCompleted);
    Answer("Setting", "close");
    AwaitDialog("JourneyCompleted");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"JourneyCompleted"}) << Situation();
}

// As for a time-out that the start notices itself: the event's end, the way of its badge to the awards, and
// then "Journey over".
TEST_F(JourneyOverTest, WaitsForTheEndOfAnEventAtTheNextStart) {
    Configure({{"SpecialEvent",
                {{"EventID", "lantern_night"},
                 {"StartDate", "01/03/2026 00:00:00"},
                 {"EndDate", "12/03/2026 11:00:00"},
                 {"Enabled", true}}}});
    BeginJourney(0, 3);
    Answer("UnlockEvent", "close");
    const engine::DateTime end = Profile().currentJourneyEndTime;
    ASSERT_LT(end, engine::DateTime(2026, 3, 12, 11)) << "The journey should end before the event.";
    SetClock(end.AddMinutes(-3));
    // The reminders of the event and of the journey, days later.
    Answer("UnlockEvent", "close");
    Answer("UnlockJourney", "close");
    Wait(5 * 60);
    AwaitDialog("JourneyCompleted");
    Quit();

    SetClock({2026, 3, 12, 11, 5});
    LaunchToMain();
    AwaitScreen("PortalScreen");
    Wait(1);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"EventCompleted"}) << Situation();
    Answer("EventCompleted", "continue");
    ExpectItAfter("the way to the awards", [] { return SpecialEventManager::Ins()->IsMovingToAward(); });
}

TEST_F(JourneyOverTest, WaitsForAJourneysBadgeToLand) {
    BeginJourney(0, 1);
    Profile().journeyLevelToPlay = Journey::Ins().Current()->GetListBadgePosition().front() + 1;
    Restart();
    OpenTab("tab_journey");
    WinAndReturn();
    AwaitDialog("CollectBadge");
    Wait(0.6);
    Click("confirm");
    const auto flies = [] { return JourneyController::Ins()->IsMovingBadge(); };
    ASSERT_TRUE(WaitUntil(flies, 5)) << Situation();
    // The time runs out while the badge flies to the map.
    SetClock(Profile().currentJourneyEndTime.AddSeconds(1));
    ExpectItAfter("the badge's flight", flies);
}

/// Where the game starts again, with "Journey over" on show, and how far the clock has been set back.
struct SetBack {
    const char* name;
    bool leavesALevel;
    /// Before the journey's end.
    int minutes;
    /// What the page behind the dialog says is left.
    const char* shown;
    friend void PrintTo(const SetBack& back, std::ostream* out) { *out << back.name; }
};

class AJourneyThatRanOutWithTheClockSetBack : public NearTheEndOfAJourney,
                                              public testing::WithParamInterface<SetBack> {};

// Once its end has been noticed, the journey is over on every page, whatever the clock says since: the map
// and the home card say what the dialog says, and nothing counts down.
TEST_P(AJourneyThatRanOutWithTheClockSetBack, SaysItIsOverBehindItsDialog) {
    BeginNearTheEnd(GetParam().leavesALevel);
    LetItRunOut();
    Quit();

    SetClock(_end.AddMinutes(-GetParam().minutes));
    LaunchToMain();
    AwaitScreen("PortalScreen");
    for (int minute = 0; minute < 2; ++minute) {
        Wait(1);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{"JourneyCompleted"}) << Situation();
        EXPECT_TRUE(HasText("Sunny Coast")) << Situation();
        EXPECT_TRUE(HasText(GetParam().shown)) << "minute " << minute << "\n" << Situation();
        Wait(60);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, AJourneyThatRanOutWithTheClockSetBack,
                         testing::Values(SetBack{"TheMapTenMinutesBefore", true, 10, "0h 0m left"},
                                         SetBack{"TheMapTwoDaysBefore", true, 2 * 24 * 60, "0h 0m left"},
                                         SetBack{"TheHomeCardTwoDaysBefore", false, 2 * 24 * 60,
                                                 "0d 0h left"}),
                         testing::PrintToStringParamName());

}  // namespace

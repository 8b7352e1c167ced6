/*
 * Plays the dated event from its announcement to its award, beside the journeys that share its
 * tab. Announce changes the remote settings, and the tests follow it with a start or a return
 * after some days, where the game acts on them. What is on screen then tells the event's state:
 * counting down, running, awarded or over. Progress is kept across restarts, so a test can break
 * off at some point and check that the game goes on from there.
 */
#include "data/content/level_data.h"
#include "data/records/special_event_profiler.h"
#include "engine/locale/localization.h"
#include "engine/ui/label.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "support/progression_test.h"

namespace {

// The game has content for this id and shows it under the title below; an id without content
// cannot be played.
constexpr const char* EVENT_ID = "lantern_night";
constexpr const char* EVENT_TITLE = "Lantern Night";

class EventPlayTest : public ProgressionTest {
protected:
    static Kavrin::SpecialEventProfiler& Event() { return Kavrin::SpecialEventProfiler::Ins(); }

    // Dates are written day first, as in 17/03/2026, and taken at midnight. The default range
    // includes the day on which BeginEvent starts the game, so the event is running at once.
    void Announce(const std::string& id, bool enabled = true, const std::string& start = "01/03/2026",
                  const std::string& end = "08/03/2026") const {
        Configure({{"SpecialEvent",
                    {{"EventID", id},
                     {"StartDate", start + " 00:00:00"},
                     {"EndDate", end + " 00:00:00"},
                     {"Enabled", enabled}}}});
    }

    /// For a player with no journey left, so that nothing but the event has something to say.
    void BeginWithoutJourneys() {
        Begin({{"totalWinDaily", 99},
               {"currentJourneyEvent", 5},
               {"journeyLevelToPlay", 99},
               {"allJourneysCompleted", true}});
    }

    void BeginEvent() {
        Announce(EVENT_ID);
        BeginWithoutJourneys();
        Answer("UnlockEvent", "play");
    }
};

TEST_F(EventPlayTest, TheBundledEventGoesFromComingSoonToRunningToOver) {
    // With nothing in the remote settings, the bundled announcement applies.
    SetRemote(nlohmann::json::object());
    BeginWithoutJourneys();
    OpenTab("tab_journey");
    OpenTab("event");
    EXPECT_TRUE(HasText(std::string(EVENT_TITLE) + " starts in"));
    EXPECT_FALSE(HasButton("play"));

    ComeBackAfterDays(2);
    Answer("UnlockEvent", "play");
    WinAndReturn();
    Restart();
    EXPECT_TRUE(HasText("Level 2")) << Situation();

    ComeBackAfterDays(14);
    AwaitDialog("EventCompleted");
    EXPECT_TRUE(HasText(EVENT_TITLE));
    Answer("EventCompleted", "continue");
    Await("the footer to answer", [] { return HasButton("tab_home"); });
    EXPECT_FALSE(Event().IsPlayingSpecialEvent());
    // The end is announced once: a further start must not bring the dialog back.
    Restart();
    EXPECT_TRUE(Dialogs().empty());
}

// An id is played once on a device, so its gate would count down to an event that never opens.
TEST_F(EventPlayTest, AnEventPlayedBeforeShowsNoGateWhenItIsDatedAgain) {
    BeginEvent();
    Announce(EVENT_ID, true, "10/03/2026", "17/03/2026");
    Restart();
    Answer("EventCompleted", "close");
    OpenTab("tab_journey");
    EXPECT_FALSE(HasButton("event"));
    EXPECT_FALSE(HasText(std::string(EVENT_TITLE) + " starts in"));
}

TEST_F(EventPlayTest, IsPlayedToItsAwardWithoutCountingAsAJourney) {
    BeginEvent();
    const int levels = Event().NumLevel;
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE(level);
        // One restart halfway checks that the levels won so far are kept.
        if (level == levels / 2) Restart();
        // Levels are counted from zero here and from one on screen: index 0 shows as "Level 1".
        Await("the level",
              [&] { return HasButton("play") && HasText("Level " + std::to_string(level + 1)); });
        // Read before the win, which moves the current level on to the next one.
        const bool hasBadge = Event().GetCurLevelData()->hasBadge;
        WinAndReturn();
        if (hasBadge) Answer("CollectBadge", "confirm");
    }
    // The finished event turns into an award named after its quarter, and its own page button goes
    // away.
    Await("the award", [] { return HasText("JAN - MAR 2026") && !HasButton("event") && HasButton("map"); });
    EXPECT_TRUE(HasText(EVENT_TITLE));
    EXPECT_TRUE(HasButton("tab_home"));
    EXPECT_EQ(BadgeCount(), std::ssize(Event().ListBadgePosition));
    EXPECT_EQ(Profile().NumberOfJourneysCompleted, 0);
}

TEST_F(EventPlayTest, ReportsItsPositionCountedFromOnePlusAHundred) {
    BeginEvent();
    WinAndReturn();
    const std::vector<engine::TraceEntry> events = Traced("event");
    const auto end = std::ranges::find(events, "level_end", &engine::TraceEntry::name);
    // The iterator is dereferenced next, so a missing event has to stop the test here.
    ASSERT_NE(end, events.end());
    // The first event is at position 1, which gives 101 and keeps it apart from the journeys'
    // small numbers. The level is reported from one too.
    EXPECT_EQ(end->params,
              (engine::TraceParams{
                  {"level_mode", int64_t{101}}, {"level", int64_t{1}}, {"success", std::string("True")}}));
}

TEST_F(EventPlayTest, ItsLinkLeadsToTheGateBeforeItBegins) {
    SetClock({2026, 2, 20, 12});
    Announce(EVENT_ID);
    options.link = "tessalydl://event";
    Begin({{"totalWinDaily", 1}, {"isUnlockJourney", true}, {"HasNewJourneyEvent", false}});
    Answer("UnlockJourney", "close");
    // The first start is taken up by the journey's dialog; on this one the link can be seen to
    // lead to the gate.
    Restart();
    // From noon on 20 February to midnight on 1 March there are eight and a half days, of which
    // the text checked here holds the whole ones.
    Await("the gate", [] { return HasText("starts in\n8 days"); });
}

// "After" takes the genitive: the dual "يومان" reads "يومين" there, and "13 ساعةً" stays as it is, joined by
// its "و".
TEST_F(EventPlayTest, TheArabicGateDeclinesTheTimeAfterItsPreposition) {
    // From 10:30 on 26 February to midnight on 1 March it is 2 days, 13 hours and 30 minutes; the
    // gate shows the days and hours and drops the minutes.
    SetClock({2026, 2, 26, 10, 30});
    Announce(EVENT_ID);
    options.locale = "ar_SA";
    BeginWithoutJourneys();
    OpenTab("tab_journey");
    OpenTab("event");
    EXPECT_TRUE(HasText("تبدأ فعالية ليلة الفوانيس بعد\nيومين و13 ساعةً")) << Situation();
}

TEST_F(EventPlayTest, ContinuesItsSavedGame) {
    BeginEvent();
    Click("play");
    AwaitReady();
    const auto board = Look().board;
    Restart();
    Click("play");
    Answer("ContinueJourney", "continue");
    AwaitReady();
    EXPECT_EQ(Look().board, board);
    WinLevel();
    // Counted from zero: the first level is won and the second is next.
    EXPECT_EQ(Event().CurLevelPlaying, 1);
}

TEST_F(EventPlayTest, OnceStoppedItIsNotAnnouncedAgain) {
    BeginEvent();
    Announce(EVENT_ID, false);
    Restart();
    EXPECT_FALSE(Event().IsPlayingSpecialEvent());

    // The same id and dates again, and a day later the event would still be within them: only its
    // having been stopped keeps it away.
    Announce(EVENT_ID);
    ComeBackAfterDays(1);
    OpenTab("tab_journey");
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(HasButton("event"));
}

TEST_F(EventPlayTest, EndsWithItsOwnDialogWhenTheNextHasNoContent) {
    BeginEvent();
    // The new id ends the running event, whose dialog still bears the old title, and brings no
    // dialog of its own.
    Announce("not_in_this_version");
    Restart();
    EXPECT_TRUE(HasText(EVENT_TITLE));
    Answer("EventCompleted", "close");
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(EventPlayTest, AJourneysTimeOutWaitsForTheEventsDialog) {
    Announce(EVENT_ID);
    BeginJourney(0, 2);
    Answer("UnlockEvent", "close");
    // After 60 days both the event and the journey have run out. Their dialogs come one at a time:
    // the event's end, the journey's end, then the next journey.
    ComeBackAfterDays(60);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"EventCompleted"});
    Answer("EventCompleted", "close");
    Answer("JourneyCompleted", "continue");
    AwaitDialog("UnlockJourney");
    EXPECT_EQ(Profile().currentJourneyEvent, 1);
}

TEST_F(EventPlayTest, AJourneysReminderWaitsForTheEventsDialog) {
    Announce(EVENT_ID);
    BeginJourney(0, 2);
    Answer("UnlockEvent", "close");
    // Three days are enough to end the event but not the journey, so what waits behind the event's
    // dialog is a reminder.
    ComeBackAfterDays(3);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"EventCompleted"});
    Answer("EventCompleted", "close");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"UnlockJourney"});
}

TEST_F(EventPlayTest, OnlyTheChosenPageAnswersWhicheverCameBefore) {
    Announce(EVENT_ID);
    BeginJourney(0, 7);
    Answer("UnlockEvent", "play");
    const std::map<std::string, std::string> headings{
        {"map", "TXT_MAP"}, {"awards", "TXT_AWARDS"}, {"event", "TXT_EVENT"}};
    const auto heading = [] { return JourneyController::Ins()->topHolderController->TxtMain().Text(); };
    // The order reaches the event and the map from each of the other two pages, so that something
    // left over from either would show.
    for (const std::string page : {"awards", "event", "map", "awards", "map", "event"}) {
        SCOPED_TRACE(page);
        Click(page);
        Wait(0.6);
        EXPECT_EQ(heading(), engine::Translate(headings.at(page)));
        EXPECT_EQ(HasText(EVENT_TITLE), page == "event");
        EXPECT_EQ(HasText("Sunny Coast"), page == "map");
        EXPECT_EQ(HasText(engine::Translate("TXT_CONTENT_AWARDS")), page == "awards");
        EXPECT_TRUE(HasButton("play"));
    }
    // The event page is still open, so its heading has to change with the language without the
    // page being opened again.
    engine::Global<engine::Localization>().SetLanguage("French");
    Wait(0.1);
    EXPECT_EQ(heading(), "Événement");
}

// The event's last win turns its page to the awards a moment later, when the player may have gone home: the
// awards page, left behind there, keeps nothing from the journey.
TEST_F(EventPlayTest, AJourneyThatRunsOutAfterTheEventsAwardsWereLeftBehindEndsOnHome) {
    Announce(EVENT_ID, true, "01/03/2026", "30/03/2026");
    BeginJourney(0, 3);
    Answer("UnlockEvent", "play");
    // Goes straight to the last level instead of playing up to it; the restart then builds the
    // screens from the new position.
    Event().CurLevelPlaying = Event().NumLevel - 1;
    Restart();
    OpenTab("tab_journey");
    OpenTab("event");
    const bool hasBadge = Event().GetCurLevelData()->hasBadge;
    WinAndReturn();
    if (hasBadge) Answer("CollectBadge", "confirm");
    Await("the footer", [] { return HasButton("tab_home"); });
    OpenTab("tab_home");
    // The reference is good only as long as this run of the game lasts, so no restart may come
    // between here and its last use.
    const auto& pages = *JourneyController::Ins()->topHolderController;
    Await("the awards", [&] { return pages.GetCurTab() == TabJourney::Reward; });
    Wait(2);

    // With no tick of its own armed: days were left before the pause.
    SetPause(true);
    // The clock moves five minutes past the journey's end while the game is paused, so it is the
    // return that has to notice it.
    SetClock(Profile().currentJourneyEndTime.AddMinutes(5));
    SetPause(false);
    Wait(1);
    EXPECT_TRUE(HasDialog("JourneyCompleted")) << Situation();
}

/// Closes the game, or lets it crash, that many seconds into what follows the win of a badge level.
class InterruptedEventBadgeTest : public EventPlayTest,
                                  public testing::WithParamInterface<std::tuple<double, bool>> {};

TEST_P(InterruptedEventBadgeTest, EachCountsOnceAndTheGameGoesOn) {
    const auto [seconds, crashes] = GetParam();
    BeginEvent();
    int badges = 0;
    // The first badge leaves levels to play, while the last may finish the event; the check on the
    // play button allows for both.
    for (const int level : {Event().ListBadgePosition.front(), Event().ListBadgePosition.back()}) {
        Event().CurLevelPlaying = level;
        Restart();
        OpenTab("tab_journey");
        OpenTab("event");
        WinAndRestartAfter(seconds, crashes);
        Wait(2);
        // The count runs on over both rounds, 1 and then 2, so a badge lost or given twice by the
        // interruption would show.
        EXPECT_EQ(BadgeCount(), ++badges);
        EXPECT_EQ(Event().CurLevelPlaying, level + 1);
        EXPECT_EQ(HasButton("play"), !Event().IsPlayedAllLevel()) << Situation();
        OpenTab("tab_home");
    }
}

// Four moments, each once with a normal close and once with a crash, make eight runs.
INSTANTIATE_TEST_SUITE_P(AtAnyMoment, InterruptedEventBadgeTest,
                         testing::Combine(testing::Values(0, 6.6, 8, 10), testing::Bool()));

}  // namespace

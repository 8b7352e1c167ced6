/*
 * Runs each case twice from an empty store, once answering the dialog and once leaving the game
 * beneath it, and compares the starts that follow. A parameter joins a LeftOnShow, which brings
 * the dialog on, with a Stop, which ends the game. StartAt gathers a Seen for each run at the same
 * clock time, with clock-driven values blanked or rounded so that they do not count as
 * differences. Reinstall has to come between the runs, or the second would begin from the first
 * one's store.
 */
#include <regex>

#include "data/content/journey.h"
#include "data/records/special_event_profiler.h"
#include "drive/scene_probe.h"
#include "support/committed_store.h"
#include "support/progression_test.h"

// A dialog that carries a change of state and waits for a tap, left on show by a close or a crash: the next
// start, minutes later, shows and stores what a start of the player who tapped it through shows and stores.

namespace {

using nlohmann::json;

// Counted from 0, as the first journey is.
constexpr int LAST_JOURNEY = 5;

// Members that move with the clock alone.
constexpr std::string_view CLOCK_MEMBERS[] = {"lastLoginDate", "TimeTaken", "TimeDistanceAddRow"};

// The frames of two runs fall on other ticks of the clock, so what they stamp is compared to the millisecond.
void RoundStamps(json& value) {
    if (value.is_structured()) {
        for (auto& member : value) RoundStamps(member);
        return;
    }
    if (!value.is_string()) return;
    // Matches a date and time with seven decimals, which are ticks of 100 ns, and keeps whatever
    // follows them. Strings of any other shape stay as they are.
    const std::regex stamp(R"(^(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)\.(\d{7})(.*)$)");
    std::smatch parts;
    const std::string text = value;
    if (!std::regex_match(text, parts, stamp)) return;
    if (const auto seconds = engine::DateTime::Parse(parts[1].str())) {
        constexpr int64_t TICKS_PER_MILLISECOND = engine::TimeSpan::TICKS_PER_SECOND / 1000;
        const int64_t ticks = seconds->Ticks() + std::stoll(parts[2].str());
        // Adding half a millisecond before the division rounds to the nearest one. With 10,000
        // ticks to the millisecond, a fraction of .1234567 becomes 123 ms and .1235000 becomes 124
        // ms.
        value = std::to_string((ticks + TICKS_PER_MILLISECOND / 2) / TICKS_PER_MILLISECOND) + " ms" +
                parts[3].str();
    }
}

void ForgetTheClock(json& value) {
    if (!value.is_structured()) return;
    for (auto& [name, member] : value.items()) {
        // items() also walks arrays, with indices as names, hence the check for an object. The
        // value is replaced and the member kept, so one that only one run has stored still shows
        // up as a difference.
        if (value.is_object() && std::ranges::find(CLOCK_MEMBERS, name) != std::end(CLOCK_MEMBERS)) {
            member = "(moves with the clock)";
        } else {
            ForgetTheClock(member);
        }
    }
}

/// What a start shows, page by page, and what the store holds after it.
struct Seen {
    std::vector<std::string> dialogs;
    json pages = json::object();
    json store;
};

// Declared ahead because LeftOnShow holds a pointer to one of its methods.
class ADialogLeftOnShow;

struct LeftOnShow {
    const char* name;
    /// Plays from a fresh install until the dialog is due.
    void (ADialogLeftOnShow::*bringOn)();
    const char* dialog;
    /// The tap that a player gives it.
    const char* button;
    friend void PrintTo(const LeftOnShow& left, std::ostream* out) { *out << left.name; }
};

enum class Stop { Closed, Killed };

class ADialogLeftOnShow : public ProgressionTest,
                          public testing::WithParamInterface<std::tuple<LeftOnShow, Stop>> {
public:
    void CompleteTheLastJourneyAndRestart() {
        // The win comes from the last level, so it completes the journey. The dialog is then
        // awaited after the restart, not straight after the win.
        WinTheLastLevelOf(LAST_JOURNEY);
        WinAndRestartAfter(0, false);
    }
    void CompleteTheFirstJourney() {
        WinTheLastLevelOf(0);
        WinAndReturn();
        // The badge dialog comes first and has to be answered before the announcement of the next
        // journey can follow.
        Answer("CollectBadge", "confirm");
    }
    void UnlockJourneys() { Begin({{"totalWinDaily", 1}}); }
    void WinABadgeOfTheFirstJourney() {
        BeginJourney(0, 1);
        // Badge positions count from 0 and levels from 1, the last being LevelCount(). A badge at
        // position 4 is therefore won at level 5.
        Profile().journeyLevelToPlay = Journey::Ins().Current()->GetListBadgePosition().front() + 1;
        Restart();
        OpenTab("tab_journey");
        WinAndReturn();
    }
    void WinABadgeOfTheEvent() { WinABadgeOfAnEventThatEnds("08/03/2026 00:00:00"); }
    void SeeTheEventEnd() {
        WinABadgeOfAnEventThatEnds("05/03/2026 10:03:00");
        Answer("CollectBadge", "confirm");
        // Three minutes, in seconds, which carry the clock past the event's end at 10:03.
        Wait(3 * 60);
    }

protected:
    void WinTheLastLevelOf(int journey) {
        BeginJourney(journey, 1);
        Profile().journeyLevelToPlay = Journey::Ins().LevelCount();
        Restart();
        OpenTab("tab_journey");
    }
    /// Beside the first journey, at its second level.
    void WinABadgeOfAnEventThatEnds(const char* end) {
        Configure({{"SpecialEvent",
                    {{"EventID", "lantern_night"},
                     {"StartDate", "01/03/2026 00:00:00"},
                     {"EndDate", end},
                     {"Enabled", true}}}});
        BeginJourney(0, 2);
        Answer("UnlockEvent", "play");
        auto& event = Kavrin::SpecialEventProfiler::Ins();
        // Set directly to the position of the first badge, so that a single win after the restart
        // earns it.
        event.CurLevelPlaying = event.ListBadgePosition.front();
        Restart();
        OpenTab("tab_journey");
        OpenTab("event");
        WinAndReturn();
    }

    void BringOn() {
        (this->*Left().bringOn)();
        AwaitDialog(Left().dialog);
    }

    const LeftOnShow& Left() const { return std::get<LeftOnShow>(GetParam()); }

    void LeaveTheGame() {
        if (std::get<Stop>(GetParam()) == Stop::Closed) {
            // An orderly end passes through loss of focus and pause before Quit, so what the game
            // writes at each of these points reaches the store.
            SetFocus(false);
            SetPause(true);
            Quit();
        } else {
            // As SIGKILL does: the store keeps what was committed, and loses what the end of the game writes.
            const CommittedStoreCopy left(data.Path());
            // The copy is taken before Kill and put back after it. Whatever is written while the
            // game is torn down is thus replaced by what had been committed by then.
            Kill();
            left.PutBack();
        }
    }

    void Reinstall() {
        // The game must be gone before its files are removed, or it could write into the emptied
        // directory. The clock goes back too, so that the second run brings the dialog on at the
        // same time as the first.
        Kill();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            std::filesystem::remove_all(entry.path());
        }
        SetClock(DefaultTime());
    }

    static json OnShow() {
        std::vector<std::string> buttons = AnsweringButtons();
        std::vector<std::string> texts = VisibleTexts();
        // Sorted so that the order in which nodes are found does not matter. Repeated texts are
        // kept and still count.
        std::ranges::sort(buttons);
        std::ranges::sort(texts);
        return {{"buttons", buttons}, {"texts", texts}};
    }

    void Visit(Seen& seen, const std::string& page, const std::string& button) {
        // A page without its button gets no entry, so a tab that only one of the runs offers makes
        // the pages differ.
        if (!HasButton(button)) return;
        OpenTab(button);
        seen.pages[page] = OnShow();
    }

    /// Starts at that time, looks at every page, closes, and then looks at the level that Play gives.
    Seen StartAt(engine::DateTime when) {
        SetClock(when);
        LaunchToMain();
        AwaitScreen("PortalScreen");
        Wait(3);
        Seen seen;
        seen.dialogs = Dialogs();
        seen.pages["first"] = OnShow();
        Visit(seen, "home", "tab_home");
        Visit(seen, "map", "tab_journey");
        Visit(seen, "awards", "awards");
        Visit(seen, "event", "event");
        // Looks at home again after the other pages. This entry replaces the earlier one.
        Visit(seen, "home", "tab_home");
        Quit();
        // Read after Quit, to include what the end of the game writes, and before the second
        // launch, whose level would change the store.
        seen.store = ReadCommittedStore(data.Path());
        ForgetTheClock(seen.store);
        RoundStamps(seen.store);

        LaunchToMain();
        AwaitScreen("PortalScreen");
        Wait(3);
        if (HasButton("tab_journey")) OpenTab("tab_journey");
        if (HasButton("play")) {
            Click("play");
            Wait(1);
            // A saved level brings up this offer and a new one does not. Either way the page
            // recorded is the level itself.
            if (HasDialog("ContinueJourney")) Answer("ContinueJourney", "continue");
            AwaitReady();
            seen.pages["level"] = OnShow();
        }
        Kill();
        return seen;
    }
};

TEST_P(ADialogLeftOnShow, IsAsIfTappedThroughAtTheNextStart) {
    BringOn();
    // Taken before the dialog is answered and used for both runs, so both start at the same
    // moment. Five minutes leave room for the ten seconds waited below, so the clock does not run
    // backwards.
    const engine::DateTime later = Now().AddMinutes(5);
    Answer(Left().dialog, Left().button);
    Wait(10);
    Quit();
    const Seen tapped = StartAt(later);

    Reinstall();
    BringOn();
    LeaveTheGame();
    const Seen left = StartAt(later);

    EXPECT_EQ(left.dialogs, tapped.dialogs);
    // Compared as indented text so that a failure shows the lines that differ.
    EXPECT_EQ(left.pages.dump(1), tapped.pages.dump(1));
    // The diff is a JSON Patch, with one entry for each change and none when the stores agree.
    // Each entry becomes a failure of its own that names its path.
    for (const auto& change : json::diff(tapped.store, left.store)) ADD_FAILURE() << "stored: " << change;
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ADialogLeftOnShow,
    testing::Combine(
        testing::Values(
            LeftOnShow{"TheLastJourneyCompletedByItsLastWin",
                       &ADialogLeftOnShow::CompleteTheLastJourneyAndRestart, "JourneyCompleted", "continue"},
            LeftOnShow{"TheAnnouncementOfTheNextJourney", &ADialogLeftOnShow::CompleteTheFirstJourney,
                       "UnlockJourney", "play"},
            LeftOnShow{"TheAnnouncementOfTheFirstJourney", &ADialogLeftOnShow::UnlockJourneys,
                       "UnlockJourney", "play"},
            LeftOnShow{"AJourneysBadgeToCollect", &ADialogLeftOnShow::WinABadgeOfTheFirstJourney,
                       "CollectBadge", "confirm"},
            LeftOnShow{"AnEventsBadgeToCollect", &ADialogLeftOnShow::WinABadgeOfTheEvent, "CollectBadge",
                       "confirm"},
            LeftOnShow{"TheEventsEnd", &ADialogLeftOnShow::SeeTheEventEnd, "EventCompleted", "continue"}),
        testing::Values(Stop::Closed, Stop::Killed)),
    [](const testing::TestParamInfo<std::tuple<LeftOnShow, Stop>>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the names
        // above have no spaces or apostrophes. One result is TheEventsEndKilled.
        return std::string(std::get<LeftOnShow>(info.param).name) +
               (std::get<Stop>(info.param) == Stop::Closed ? "Closed" : "Killed");
    });

}  // namespace

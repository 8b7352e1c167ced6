/*
 * Measures how long the frames take when a screen or dialog opens, the first time and again in the
 * same session. Tour drives the game and builds a table of openings, each made of small steps that
 * are put together before any game exists and run later on the Tour they are given. One benchmark
 * is registered for each opening at program start; it prepares, opens, leaves and opens again, and
 * reports through counters.
 */
#include <benchmark/benchmark.h>

#include "engine/base/enum_names.h"
#include "engine/tween/tween.h"
#include "presentation/dialogs/dialog_effect.h"
#include "presentation/dialogs/dialog_mechanic_tutorial.h"
#include "screens/dialogs/dialog_manager.h"
#include "watched_game.h"

namespace {

// Declared ahead because Step takes a Tour, while Tour itself builds a list of Openings out of
// Steps.
class Tour;
using Step = std::function<void(Tour&)>;

/// A way to one screen or dialog and back, which can be gone again and again.
struct Opening {
    std::string name;
    /// From before the start to where it is opened from.
    Step prepare;
    Step open;
    // Runs between the two timed openings, so it must end where `open` works again. Nothing leaves
    // after the second, as the Tour ends there.
    Step leave;
};

DialogManager& Manager() {
    return DialogManager::Instance();
}

void ShowStageBanner() {
    // A cast to a reference throws std::bad_cast if the dialog is of another type, so there is no
    // null to check.
    dynamic_cast<DialogEffect&>(*Manager().ShowDialog(DialogType::Effect))
        .PlayClearStageAnim("Stage 2", false, 0);
}

void ShowMechanic() {
    dynamic_cast<DialogMechanicTutorial&>(*Manager().ShowDialog(DialogType::MechanicTutorial))
        .ShowTutMechanic(Kavrin::TutorialMechanicFlags::IsTutGem);
}

class Tour : public WatchedGame {
public:
    static std::vector<Opening> Openings() {
        // A pointer to a member function fits a Step: std::function calls it on the Tour that it
        // is given.
        const Step home = &Tour::AtHome;
        const Step classic = Both(home, Plays("new_game"));
        const Step daily = Both(home, Clicks("tab_daily"));
        const Step journey = Both(AtLevel(1), Clicks("tab_journey"));
        const Step gemLevel = Both(AtLevel(3), Clicks("tab_journey"));
        const Step blockLevel = Both(AtLevel(9), Clicks("tab_journey"));
        const Step settings = Both(home, Clicks("settings"));
        const Step closeDialogs = &Tour::CloseDialogs;

        // Leaving need not lead back to the very same place, only to one where `open` works. After
        // Loss the dialog is cancelled and `retry` starts a game that can be lost again; after Win
        // `next` leads on to another level to win.
        std::vector<Opening> openings{
            {"Home", &Tour::AtSplash, &Tour::ComeHome, Plays("new_game")},
            {"Tutorial", settings, &Tour::StartTutorial, Both(Clicks("skip"), &Tour::Confirm)},
            {"DailyTab", home, Clicks("tab_daily"), Clicks("tab_home")},
            {"Trophies", daily, Clicks("trophies"), Clicks("challenges")},
            {"JourneyTab", AtLevel(1), Clicks("tab_journey"), Clicks("tab_home")},
            {"Awards", journey, Clicks("awards"), Clicks("map")},
            {"Event", &Tour::AtEventPage, Clicks("event"), Clicks("map")},
            {"ScoreTab", home, Clicks("tab_score"), Clicks("tab_home")},
            {"ClassicGame", home, Plays("new_game"), Clicks("home")},
            {"DailyGame", daily, Plays("play"), Clicks("home")},
            {"ScoreGame", journey, Plays("play"), Clicks("home")},
            {"GemGame", gemLevel, Plays("play"), Clicks("home")},
            {"BlockGame", blockLevel, Plays("play"), Clicks("home")},
            {"Settings", home, Clicks("settings"), Clicks("close")},
            {"Languages", settings, Clicks("language"), Clicks("back")},
            {"Help", settings, Clicks("help"), Clicks("close")},
            {"Leaderboards", settings, Clicks("leaderboard"), Clicks("close")},
            {"Achievements", settings, Clicks("achievements"), Clicks("close")},
            {"Themes", classic, Clicks("theme"), Clicks("close")},
            {"Loss", classic, &Tour::LoseGame, Both(Clicks("cancel"), Plays("retry"))},
            {"Saved30Rows", WithSavedRows(30), Plays("continue"), Clicks("home")},
            {"Saved130Rows", WithSavedRows(130), Plays("continue"), Clicks("home")},
            {"StageBanner", classic, InAFrame(ShowStageBanner), closeDialogs},
            {"Mechanic", home, InAFrame(ShowMechanic), closeDialogs},
            {"Win", Both(journey, Plays("play")), &Tour::WinLevel, Plays("next")},
            {"GemWin", Both(gemLevel, Plays("play")), &Tour::WinLevel, Plays("next")},
        };
        // These take a long way to come about, and are shown without it.
        for (const DialogType type :
             {DialogType::Common, DialogType::Achievement, DialogType::DailyTutorial, DialogType::Loading,
              DialogType::UnlockJourney, DialogType::JourneyCompleted, DialogType::ConfirmDaily,
              DialogType::RateUs, DialogType::CompleteTutorial, DialogType::CollectBadge,
              DialogType::ConfirmDownloadData, DialogType::DownloadData, DialogType::ContinueJourney,
              DialogType::UnlockEvent, DialogType::EventCompleted, DialogType::JoinFacebookGroup,
              DialogType::AchievementLeaderboardAnnouncement, DialogType::NewGameClassic}) {
            // The type is captured by value, as the action runs long after this loop has ended.
            openings.push_back({"Dialog" + std::string(engine::EnumName(type)), home,
                                InAFrame([type] { Manager().ShowDialog(type); }), closeDialogs});
        }
        return openings;
    }

private:
    static Step Both(const Step& first, const Step& second) {
        // Copies both steps, since the references may be to temporaries, such as the result of
        // Clicks, that are gone when the returned step runs.
        return [=](Tour& tour) {
            first(tour);
            // Nested steps each add their own second. Where Plays is what opens a screen, this
            // wait falls within the timed part.
            tour.Wait(1);
            second(tour);
        };
    }

    static Step AtLevel(int level) {
        return [level](Tour& tour) { tour.BeginJourney(0, level); };
    }

    static Step WithSavedRows(size_t rows) {
        return [rows](Tour& tour) { tour.Begin(SavedClassicGame(Rows(rows, "1 2 3 4 5 6 7 8 9"))); };
    }

    static Step Clicks(const std::string& id) {
        return [id](Tour& tour) { tour.Click(id); };
    }

    static Step Plays(const std::string& id) {
        // The second that Both waits gives a confirming dialog time to come up before Confirm
        // looks for one.
        return Both(Clicks(id), [](Tour& tour) {
            tour.Confirm();
            tour.AwaitReady();
        });
    }

    static Step InAFrame(const engine::Action& action) {
        // The action is put off to a frame of the runtime, so that its cost falls in a frame that
        // is timed. The current runtime is looked up when the step runs, because the table is
        // built before there is one.
        return [action](Tour&) { engine::tween::Delay(engine::Runtime::Current(), 0, action); };
    }

    void CloseDialogs() {
        Manager().CloseAll();
        // Cleared so that the second showing starts with the same flags as the first.
        Profile().hideRateUsUntilNextDay = Profile().hideJoinFBUntilNextDay = false;
    }

    void AtHome() {
        Begin({{"dailyTutorialPanel", true},
               {"hideRateUsPermanently", false},
               {"hideJoinFBPermanently", false}});
    }

    void AtEventPage() {
        SetRemote(nlohmann::json::object());
        Begin({{"totalWinDaily", 99},
               {"currentJourneyEvent", 5},
               {"journeyLevelToPlay", 99},
               {"allJourneysCompleted", true}});
        // The UnlockEvent dialog is answered after this return, and the page is then left on
        // `map`, where both the timed click on `event` and the way back from it expect to be.
        ComeBackAfterDays(2);
        Answer("UnlockEvent", "play");
        OpenTab("map");
    }

    void AtSplash() {
        SeedReturningPlayer();
        Launch();
    }

    void ComeHome() {
        // The first time the game comes from its launch. The second time it is inside the game
        // that the leaving step started, and has to be taken out of it.
        if (HasButton("home")) Click("home");
        AwaitScreen("PortalScreen");
    }

    void StartTutorial() {
        // The first time settings are already open from the preparation. If they are closed the
        // second time, opening them again is part of what is timed.
        if (!HasButton("tutorial")) Click("settings");
        Click("tutorial");
    }

    void Confirm() {
        // Having nothing to confirm is normal, and a mechanic tutorial is left open rather than
        // answered.
        if (Dialogs().empty() || HasDialog("MechanicTutorial")) return;
        Click(HasButton("new_game") ? "new_game" : "confirm");
    }
};

// The longest frame from the tap until all has come to rest, the first time and the second. `p95_ms` is what
// the frames of the animation take.
void Open(benchmark::State& state, const Opening& opening) try {
    constexpr double SETTLE_SECONDS = 3;
    for ([[maybe_unused]] auto iteration : state) {
        // A new Tour for each iteration, so that `first_ms` never comes from a session that has
        // already opened this.
        Tour tour;
        const auto open = [&] {
            return tour.Time([&] {
                opening.open(tour);
                // Waiting inside the timed part counts the frames of the animation too, not just
                // those of the tap.
                tour.Wait(SETTLE_SECONDS);
            });
        };
        opening.prepare(tour);
        tour.Wait(1);
        state.counters["first_ms"] = open().Longest();
        opening.leave(tour);
        tour.Wait(SETTLE_SECONDS);
        const FrameTimes again = open();
        state.counters["again_ms"] = again.Longest();
        state.counters["p95_ms"] = again.Percentile(0.95);
    }
} catch (const DriveError& error) {
    // The catch belongs to the whole function, so a failure while preparing or leaving also marks
    // just this benchmark as failed, and the others still run.
    state.SkipWithError(error.what());
}

// Initialising this constant registers the benchmarks before main runs. The opening is copied into
// its benchmark, as the table is gone after the loop. The time that the library itself reports
// includes preparing and leaving, so the counters are the figures to read.
[[maybe_unused]] const bool REGISTERED = [] {
    for (const Opening& opening : Tour::Openings()) {
        benchmark::RegisterBenchmark(("Open/" + opening.name).c_str(), Open, opening)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

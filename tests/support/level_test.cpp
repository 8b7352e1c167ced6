/*
 * Brings a player to a level of a chosen kind. Prepare remembers the kind, launches with a profile
 * that opens it, moves the stored progress on to a level that fits, and restarts. The other steps
 * read the remembered kind, so Prepare comes before them; Enter does it all and checks that the
 * game shown is the one asked for.
 */
#include "support/level_test.h"

#include "data/content/journey.h"
#include "data/content/level_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/base/enum_names.h"

// GoogleTest finds this function by its name and argument, and prints a Kind with it instead of
// its raw bytes.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << engine::EnumName(kind.play) << engine::EnumName(kind.mode)
         << (kind.subMode == SubGameMode::Ice ? "Ice" : "");
}

void LevelTest::Prepare(const Kind& kind) {
    _kind = kind;
    const nlohmann::json event{{"EventID", "blossom_festival"},
                               {"StartDate", "01/03/2026 00:00:00"},
                               {"EndDate", "08/03/2026 00:00:00"},
                               {"Enabled", kind.play == GamePlay::SpecialEvent}};
    SetRemote({{"SpecialEvent", event}});
    nlohmann::json profile{
        {"totalWinDaily", 99}, {"hideRateUsPermanently", true}, {"dailyTutorialPanel", true}};
    // The first journey has no ice, and an event waits until no journey has anything to announce.
    if (kind.subMode == SubGameMode::Ice) profile["currentJourneyEvent"] = 1;
    if (kind.play == GamePlay::SpecialEvent) {
        // This replaces keys already set: an ice level of an event has journey 5, not the 1 from
        // above.
        profile.update(
            {{"currentJourneyEvent", 5}, {"journeyLevelToPlay", 99}, {"allJourneysCompleted", true}});
    }
    LaunchToHome(profile);
    DismissAnnouncements();
    if (kind.play == GamePlay::Daily) return;
    OpenTab("tab_journey");
    SkipToLevel();
    // SkipToLevel changes the progress behind screens that are already built; the restart builds
    // them again from it.
    Restart();
}

void LevelTest::PressPlay() {
    OpenLevelPage();
    Click("play");
}

void LevelTest::OpenLevelPage() {
    DismissAnnouncements();
    OpenTab(_kind.play == GamePlay::Daily ? "tab_daily" : "tab_journey");
    if (_kind.play == GamePlay::SpecialEvent) OpenTab("event");
}

void LevelTest::Enter(const Kind& kind) {
    Prepare(kind);
    PressPlay();
    AwaitReady();
    ASSERT_EQ(Look().mode, engine::EnumName(kind.mode));
    ASSERT_EQ(Look().play, engine::EnumName(kind.play));
}

void LevelTest::DismissAnnouncements() {
    // Each look comes two seconds after the last click, so that an announcement queued behind
    // another has time to appear.
    for (Wait(2); !Dialogs().empty(); Wait(2)) Click(HasButton("close") ? "close" : "confirm");
}

void LevelTest::OpenTab(const std::string& id) {
    // Click would wait for a tab that does not answer and then throw, hence the question first.
    if (HasButton(id)) Click(id);
    DismissAnnouncements();
}

bool LevelTest::Fits(const LevelData* level) const {
    // A null level means that the search has run past the last one; without the throw it would go
    // on forever.
    if (!level) throw DriveError("there is no level of that kind");
    return level->Mode == _kind.mode && level->SubGameMode == _kind.subMode;
}

void LevelTest::SkipToLevel() const {
    if (_kind.play == GamePlay::Journey) {
        // A reference, so the loop moves the player's own record. A level that already fits is
        // kept.
        int& level = Kavrin::UserProfileData::Ins().journeyLevelToPlay;
        while (!Fits(Journey::Ins().GetLevel(level))) ++level;
    } else {
        auto& event = Kavrin::SpecialEventProfiler::Ins();
        while (!Fits(event.GetCurLevelData())) ++event.CurLevelPlaying;
    }
}

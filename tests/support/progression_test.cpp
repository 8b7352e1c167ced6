/*
 * Carries a player through wins, restarts and days away, to see what is kept and awarded. Begin
 * seeds the profile and, where no remote settings have been written, the default ones, so
 * Configure has to come before it.
 */
#include "support/progression_test.h"

void ProgressionTest::Configure(const nlohmann::json& values) const {
    nlohmann::json remote{{"ConditionUnlockJourney", 1}, {"SpecialEvent", {{"Enabled", false}}}};
    // Only top-level keys are merged: a "SpecialEvent" given here replaces the whole object,
    // "Enabled" included.
    remote.update(values);
    SetRemote(remote);
}

void ProgressionTest::Begin(const nlohmann::json& profile) {
    LaunchToHome(SeedPlayer(profile));
}

nlohmann::json ProgressionTest::SeedPlayer(const nlohmann::json& profile) const {
    if (!std::filesystem::exists(data.Path() / "remote.json")) Configure();
    SeedRecord("ThemeProfileData", {{"State", 2}});
    nlohmann::json fields{{"hideRateUsPermanently", true}, {"hideJoinFBPermanently", true}};
    fields.update(profile);
    return fields;
}

void ProgressionTest::BeginJourney(int journey, int level) {
    Begin({{"totalWinDaily", 1}, {"currentJourneyEvent", journey}, {"journeyLevelToPlay", level}});
    // One daily win meets the default condition of 1, so the unlock dialog comes up and must be
    // closed first.
    Answer("UnlockJourney", "close");
}

void ProgressionTest::OpenTab(const std::string& id) {
    Click(id);
    Wait(1.5);
}

void ProgressionTest::Answer(const std::string& dialog, const std::string& button) {
    AwaitDialog(dialog);
    Wait(0.6);
    Click(button);
    Await(dialog + " to close", [&] { return !HasDialog(dialog); });
}

void ProgressionTest::WinAndReturn() {
    Click("play");
    WinLevel();
    Await("a way home", [] { return HasButton("continue") || HasButton("home"); });
    // Where both buttons answer, continue is taken.
    Click(HasButton("continue") ? "continue" : "home");
    AwaitScreen("PortalScreen");
}

void ProgressionTest::WinAndRestartAfter(double seconds, bool crashes) {
    Click("play");
    WinLevel();
    const engine::DateTime end = Now().AddSeconds(seconds);
    while (Now() < end) {
        // Tap is used because Click would wait for the button, and the restart is meant to fall at
        // a set time, whatever is on screen then.
        if (HasDialog("Win") && HasButton("continue")) Tap("continue");
        if (HasDialog("CollectBadge") && HasButton("confirm")) Tap("confirm");
        Wait(0.1);
    }
    // The game is ended before Restart can quit it in the ordinary way.
    if (crashes) Kill();
    Restart();
}

void ProgressionTest::ComeBackAfterDays(double days) {
    Quit();
    // The clock is moved while the game is closed, so that the next start is the first to see the
    // later day.
    SetClock(Now().AddDays(days));
    LaunchToMain();
    Wait(1);
}

int ProgressionTest::BadgeCount() {
    int badges = 0;
    // A profile without awards counts as an empty list and gives 0; awards of 2 and 1 badges give
    // 3.
    for (const AwardsInfo& award : Profile().awardsInfo.value_or(std::vector<AwardsInfo>())) {
        badges += award.numberOfBadges;
    }
    return badges;
}

int ProgressionTest::CountOfEvent(const std::string& name) {
    return static_cast<int>(std::ranges::count(TracedNames("event"), name));
}

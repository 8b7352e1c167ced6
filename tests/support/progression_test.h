#pragma once

#include "data/records/user_profile_data.h"
#include "support/game_test.h"

/// A GameTest for journeys, events, daily challenges and themes. Its player knows the themes and has turned
/// the rating and community requests off, and no special event runs unless the test brings one.
class ProgressionTest : public GameTest {
protected:
    static Kavrin::UserProfileData& Profile() { return Kavrin::UserProfileData::Ins(); }

    /// Journeys unlock at the first daily win; `values` are laid over that.
    void Configure(const nlohmann::json& values = nlohmann::json::object()) const;
    void Begin(const nlohmann::json& profile = nlohmann::json::object());
    /// Seeds Begin's player, but for the profile, whose fields it gives for SeedReturningPlayer.
    nlohmann::json SeedPlayer(const nlohmann::json& profile) const;
    /// At home, with that journey announced and running, at that level.
    void BeginJourney(int journey, int level);

    void OpenTab(const std::string& id);
    /// Answers a dialog with that button, and waits until it has gone.
    void Answer(const std::string& dialog, const std::string& button);
    /// Plays the level that the page offers, wins it and leaves the win dialog for the home screen.
    void WinAndReturn();
    /// Wins it, goes on tapping towards its badge for that long, then quits or crashes and starts again.
    void WinAndRestartAfter(double seconds, bool crashes);
    void ComeBackAfterDays(double days);

    /// Over all awards.
    static int BadgeCount();
    int CountOfEvent(const std::string& name);
};

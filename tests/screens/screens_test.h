#pragma once

#include "data/records/user_profile_data.h"
#include "support/game_test.h"

/// A GameTest that knows its way about the home screen.
class ScreensTest : public GameTest {
protected:
    static Kavrin::UserProfileData& Profile() { return Kavrin::UserProfileData::Ins(); }

    /// Remote values without a special event, whose popups would get in the way, and without revives.
    void Configure(const nlohmann::json& values = nlohmann::json::object()) const {
        nlohmann::json remote{{"SpecialEvent", {{"Enabled", false}}},
                              {"ReviveConfig", {{"freecontinue", 0}}}};
        remote.update(values);
        SetRemote(remote);
    }

    /// A player with journeys open and today's reminder behind them.
    void LaunchOnJourney(int level = 1, const nlohmann::json& record = nlohmann::json::object()) {
        nlohmann::json journey{{"DayInYearToRefreshRemindJourney", DefaultTime().DayOfYear()}};
        journey.update(record);
        SeedRecord("JourneyProfileData", journey);
        LaunchToHome({{"isUnlockJourney", true},
                      {"totalWinDaily", 1},
                      {"journeyLevelToPlay", level},
                      {"CurrentTutMechanic", "IsTutBlock,IsTutGem,IsTutIce"}});
    }

    void OpenTab(const std::string& id) {
        Click(id);
        Wait(1);
    }

    long CountTraced(const std::string& kind, const std::string& name) {
        return std::ranges::count(TracedNames(kind), name);
    }

    /// The parameters of the last analytics event of that name.
    engine::TraceParams LastEvent(const std::string& name) {
        engine::TraceParams parameters;
        for (const engine::TraceEntry& event : Traced("event")) {
            if (event.name == name) parameters = event.params;
        }
        return parameters;
    }

    void SetUp() override {
        Configure();
        SeedRecord("ThemeProfileData", {{"State", 2}});  // past the theme tutorial
    }
};

// Whatever the remote configuration serves, the game's getters answer values that can be played with.

#include "data/config/data_table.h"
#include "data/config/game_config.h"
#include "data/config/remote_config.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/tour.h"
#include "platform/device.h"
#include "platform/local/local_remote_config.h"
#include "platform/untrusted_json.h"

namespace {

using namespace Kavrin;
using nlohmann::json;

/// What the table leaves empty or switches off, and the keys that are read past it.
constexpr const char* BEYOND_THE_TABLE = R"({
    "JourneyMasterBundleConfig": {"AndroidBundle": [{"BundleUrl": "http://localhost/7", "BundleVersion": 1}]},
    "LevelCollection": {"AndroidData": "http://localhost/0", "AndroidVersion": 1, "IsUsingRemoteAndroid": true},
    "SupportStageClassic": {"Users": [{"UDID": "x", "UserPseudoID": "y", "Stage": 4, "Score": 9, "Version": 1}]},
    "EnableInAppAds": true, "EnableUnexpectedAds": true, "TimeWaitToShowInterstitial": 5
})";

class RemoteValues final : public FuzzTarget {
    // Builds a single seed from the game's own data table, so that mutations start from keys and
    // values the getters know.
    std::vector<std::string> Seeds() const override {
        const json table =
            json::parse(engine::BuiltInAssets()->Read("GameAssets/DataTable.json").value_or(""));
        json values;
        for (const json& entry : table["entries"]["array"]) {
            const json text = entry.value("value", json(""));
            // A table value is a text that may itself hold JSON. The text 12 becomes a number,
            // while a bare word does not parse, comes back discarded and is kept as a string.
            const json value = json::parse(text.get<std::string>(), nullptr, /*allow_exceptions=*/false);
            // CustomData goes before the value, which is not used when an entry has both.
            values[entry["key"].get<std::string>()] = entry.contains("CustomData")
                                                          ? entry["CustomData"]["Data"]
                                                      : value.is_discarded() ? text
                                                                             : value;
        }
        // Comes after the table, because update has to replace the table's entries for these keys.
        values.update(json::parse(BEYOND_THE_TABLE));
        values["SpecialEvent"] = Tour::RunningEvent();
        return {values.dump()};
    }

    bool OnLoad(const std::string& text) override {
        run.WriteFile("remote.json", text);
        run.Start();
        // The values may hold pack addresses, as the seed does, and nothing is to be downloaded
        // here.
        engine::Service<platform::Device>().SetNetworkReachable(false);
        // Has to be in place before FirebaseInitialised below. Its source hands out an empty set
        // of values.
        engine::Provide<platform::RemoteConfigClient>(std::make_shared<platform::LocalRemoteConfig>(
            [] { return platform::LocalRemoteConfig::Values(); }));

        const GameConfig& config = GameConfig::Instance();
        Sorbel::FirebaseRemoteConfigManager::Ins().FirebaseInitialised();
        // The getters are asked once the fetch is over, so that they do not answer halfway through
        // it.
        Require(run.WaitUntil([&config] { return config.IsFetchRemoteDone(); }), "the fetch to end");

        // The stages reach from below the first one to far beyond ordinary play, since the getters
        // have to keep their range there too.
        for (const int stage : {-1, 1, 4, 1000}) {
            const int pairs = GameConfig::GetPairOnStage(stage, stage);
            const int numbers =
                GameConfig::GetNumbersPerStage(RemoteDefines::NUMBERS_PER_STAGE).GetNumberTile(stage, stage);
            Require(pairs >= 1 && pairs <= 7 && numbers >= 27 && numbers <= 36, "a board that can be dealt");
        }
        Require(GameConfig::GetNumOfPlus() > 0 && GameConfig::GetReviveFreeContinue() >= 0, "boosters");
        Require(GameConfig::GetFBUnlockedAchievement().IsValid(), "a valid achievement rule");
        Require(JourneyAssetBundleManager::GetNumJourneyBundle() <= JourneyAssetBundleManager::MAX_PACKS,
                "a slot for every pack");

        // Held by reference, so that CheckDate and the two questions after it work on the same
        // event.
        auto& event = Sorbel::RemoteConfig::GetValue<SpecialEvent>(RemoteDefines::SPECIAL_EVENT);
        event.CheckDate();
        Require(!event.IsInDateEvent() || event.GetTimeRemain().ticks > 0,
                "a running event to have time left");

        const auto document = platform::ParseUntrustedJson(text);
        // Valid JSON that is not an object, such as [1], counts as broken too.
        const bool wellFormed = document && document->is_object();
        // The equality works both ways: a well-formed file must leave no error in the trace, so
        // the getters above may not have logged one either, and a broken file must leave at least
        // one.
        Require(wellFormed == run.Traced("error").empty(), "a log line for a broken file, and only then");
        return wellFormed;
    }

    void OnPlay(const std::string& text) override {
        Tour tour(text);
        tour.SeedProfile();
        // The profile is an ordinary one; the input goes into the remote values alone. The tour
        // stays offline, since the addresses in them can be anything.
        tour.data.Write("remote.json", text);
        tour.data.Write("settings.json", R"({"ads": "all"})");
        tour.Take();
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRemoteValuesTarget() {
    return std::make_unique<RemoteValues>();
}

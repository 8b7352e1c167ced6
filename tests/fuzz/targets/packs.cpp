// Whatever is downloaded in the place of a pack is refused, or is a journey or level collection that can be
// played. An input is tried as a zip file and, to get past the checksums, as the one asset of a sound pack.

#include "data/content/journey_asset_data.h"
#include "data/content/journey_level_data.h"
#include "data/packs/bundle.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/tour.h"
#include "support/loopback_server.h"
#include "support/test_packs.h"

namespace {

using nlohmann::json;

// The last entry, a Score level, is also the one that Seeds repeats to build its longest list.
constexpr const char* LEVELS = R"([
    {"Mode": "Gem", "SubGameMode": "None", "gemAmount": [1, 0, 1], "targetScore": 9, "hasBadge": true},
    {"Mode": "Block", "SubGameMode": "Ice", "gemAmount": [], "targetBlockScore": 9, "hasBadge": false},
    {"Mode": "Score", "SubGameMode": "None", "targetScore": 9, "hasBadge": true}])";

// The first two bytes decide: PK, with which zip files begin, passes the input through untouched,
// and anything else, an empty input included, becomes the text of asset.json in a newly built
// pack.
std::string AsPack(const std::string& input) {
    return input.starts_with("PK") ? input : PackOf({{"asset.json", input}});
}

class Packs final : public FuzzTarget {
    std::vector<std::string> Seeds() const override {
        const auto sound = platform::ContentPack::FromBytes("seed", JourneyPack("Seventh"));
        // If journey.json cannot be read, json::parse gets an empty text and throws, so a broken
        // base does not go unnoticed.
        json journey = json::parse(sound->Read("journey.json").value_or(""));
        journey["journeyAsset"]["themeImages"] = journey["obstacleSet"] = {"icons/star"};
        journey.update({{"levelDatas", json::parse(LEVELS)}, {"durationInDays", 7}, {"durationInHours", 1}});

        json levels = json::parse(LEVELS);
        for (json& level : levels) level.erase("hasBadge");
        const json replacement{{"durationInDays", 7}, {"durationInHours", 1}, {"journeyLevelData", levels}};
        json longest = journey;
        // The count constructor of json makes an array of MAX_LEVELS copies, a list exactly at the
        // limit.
        longest["levelDatas"] = json(JourneyLevelData::MAX_LEVELS, json::parse(LEVELS).back());
        // The second seed contains the word dataJourneys, which sends OnPlay down its
        // LevelCollection branch.
        return {journey.dump(), json{{"dataJourneys", json::array({replacement})}}.dump(),
                JourneyPack("Zipped"), longest.dump()};
    }

    bool OnLoad(const std::string& input) override {
        const Kavrin::Bundle pack = platform::ContentPack::FromBytes("fuzzed", AsPack(input));
        if (!pack) return false;
        const auto collection = Kavrin::LoadFirstAsset<Kavrin::JourneyAssetData>(pack);
        const auto journey = Kavrin::LoadFirstAsset<JourneyLevelData>(pack);
        // The results are dropped: the getters just have to come back, whatever data was loaded.
        if (journey) {
            journey->GetTitle(false);
            journey->GetTitleForTracking();
            journey->GetListBadgePosition();
        }
        // One of the two kinds is enough for the input to count as accepted.
        return journey || collection;
    }

    void OnPlay(const std::string& input) override {
        LoopbackServer server;
        server.Serve("/pack", AsPack(input));
        const std::string url = server.Url("/pack");

        Tour tour(input);
        json remote{{"PerLevelManualJourney", 0}};
        // This searches the raw bytes, so the word counts even in text that is not valid JSON.
        if (input.find("dataJourneys") != std::string::npos) {
            remote["LevelCollection"] = {{"AndroidData", url}, {"IsUsingRemoteAndroid", true}};
            tour.SeedProfile();
        } else {
            // Indexing a null value with 0 turns it into an array, so AndroidBundle becomes a list
            // of one object.
            remote["JourneyMasterBundleConfig"]["AndroidBundle"][0] = {{"BundleUrl", url}};
            tour.SeedProfile(
                {{"currentJourneyEvent", 5}, {"journeyLevelToPlay", 31}, {"allJourneysCompleted", true}});
        }
        tour.SetRemote(remote);
        // The network is off by default. It is needed here, and the address configured above is
        // the loopback server's.
        tour.online = true;
        tour.route = {"tab_journey", "play"};
        tour.excused = {".json", "Missing term", "picture"};
        tour.Take();
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakePacksTarget() {
    return std::make_unique<Packs>();
}

#include "support/test_packs.h"

#include <nlohmann/json.hpp>

#include "platform/packs/pack_writer.h"
#include "support/temp_folder.h"

using nlohmann::json;

std::string PackOf(const std::vector<platform::ContentPack::Entry>& entries) {
    const TempFolder folder;
    platform::WritePack(entries, folder.Path() / "pack");
    return folder.Read("pack");
}

std::string JourneyPack(const std::string& title, int target, int levels, const std::string& picture) {
    // Built-in art, which a pack may name, and one picture that only the pack has.
    json art = json::parse(engine::BuiltInAssets()->Read("journeys/sunny_coast/art.json").value_or(""));
    art["themeImages"] = json::array({"own"});
    json list(levels, {{"Mode", "Score"}, {"targetScore", target}});
    list.back()["hasBadge"] = true;
    const json journey = {
        {"TitlesForLanguage", std::vector<std::string>(10, title)},
        {"description", "TXT_JOURNEY_DESC_0"},
        {"journeyAsset", art},
        {"levelDatas", list},
    };
    return PackOf({{"journey.json", journey.dump()}, {"pictures/own.svg", picture}});
}

json RemoteListingOf(const std::string& packUrl) {
    const json list = json::array({{{"BundleUrl", packUrl}, {"BundleVersion", 1}}});
    return {{"JourneyMasterBundleConfig", {{"AndroidBundle", list}}}, {"PerLevelManualJourney", 0}};
}

json PastTheBuiltInJourneys() {
    return {{"totalWinDaily", 1},
            {"currentJourneyEvent", 5},
            {"journeyLevelToPlay", 99},
            {"allJourneysCompleted", true}};
}

std::string LevelCollectionPack(int days, int target) {
    const json level = {{"Mode", "Score"}, {"targetScore", target}};
    const json journey = {{"durationInDays", days}, {"journeyLevelData", json::array({level})}};
    return PackOf({{"levels.json", json{{"dataJourneys", json::array({journey})}}.dump()}});
}

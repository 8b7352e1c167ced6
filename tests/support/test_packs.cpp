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

namespace {

/// Built-in art, which a pack may name, with pictures that only the pack has.
json JourneyOf(const std::string& title, int target, int levels,
               const std::vector<std::string>& themeImages) {
    json art = json::parse(engine::BuiltInAssets()->Read("journeys/sunny_coast/art.json").value_or(""));
    art["themeImages"] = themeImages;
    json list(levels, {{"Mode", "Score"}, {"targetScore", target}});
    list.back()["hasBadge"] = true;
    return {
        {"TitlesForLanguage", std::vector<std::string>(10, title)},
        {"description", "TXT_JOURNEY_DESC_0"},
        {"journeyAsset", art},
        {"levelDatas", list},
    };
}

}  // namespace

std::string JourneyPack(const std::string& title, int target, int levels, const std::string& picture) {
    return PackOf(
        {{"journey.json", JourneyOf(title, target, levels, {"own"}).dump()}, {"pictures/own.svg", picture}});
}

std::string JourneyPackOfPictures(const std::string& title, const std::vector<std::string>& pictures) {
    std::vector<std::string> names;
    std::vector<platform::ContentPack::Entry> entries{{"journey.json", ""}};
    for (const std::string& picture : pictures) {
        names.push_back("own" + std::to_string(names.size()));
        entries.push_back({"pictures/" + names.back() + ".svg", picture});
    }
    const int levels = 2 * static_cast<int>(pictures.size());
    entries.front().bytes = JourneyOf(title, 10, levels, names).dump();
    return PackOf(entries);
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

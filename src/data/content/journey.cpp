/*
 * Joins the built-in journeys and the downloaded ones into one numbering and answers questions
 * about the journey that the player is on. GetJourneyLevelData turns an index into a definition,
 * and the current journey, its levels and its duration are found through it. The player's index is
 * read from the profile at each call, so nothing here needs updating when it changes. While remote
 * config turns the level collection on, its durations take precedence, and ApplyLevelCollection
 * copies its level targets into the loaded definitions.
 */
#include "data/content/journey.h"

#include "core/log/game_log.h"
#include "data/config/remote_config.h"
#include "data/config/remote_defines.h"
#include "data/config/remote_values.h"
#include "data/content/journey_asset_data.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/packs/journey_bundle_manager.h"
#include "data/records/user_profile_data.h"
#include "engine/assets/fields.h"
#include "engine/base/globals.h"

using namespace Kavrin;

namespace {

int PlayersJourney() {
    return UserProfileData::Ins().currentJourneyEvent;
}

bool UsesLevelCollection() {
    return Sorbel::RemoteConfig::GetValue<LevelRemoteConfig>(RemoteDefines::LEVEL_COLLECTION).IsUsingRemote();
}

const JourneyAssetData* LevelCollection() {
    return JourneyBundleManager::Instance().GetJourneyManual();
}

}  // namespace

Journey& Journey::Ins() {
    if (auto* loaded = engine::FindService<Journey>()) return *loaded;
    auto asset = engine::LoadAsset<Journey>("GameAssets/Journey");
    // When the asset does not load, an empty Journey is provided instead, so callers still get a
    // reference, with no built-in journeys in it.
    return engine::Provide(asset ? std::move(asset) : std::make_shared<Journey>());
}

void Journey::Describe(engine::Fields& fields) {
    fields("journeyLevelData", journeyLevelData);
}

const JourneyLevelData* Journey::GetJourneyLevelData(int index) const {
    if (index < 0) return nullptr;
    // With 3 built-in journeys, index 2 is the last of them and index 3 asks the bundle manager
    // for its journey 0.
    if (index < BuiltInCount()) return &journeyLevelData[index];
    return JourneyAssetBundleManager::Instance().GetJourney(index - BuiltInCount());
}

int Journey::GetCountJourney() const {
    return BuiltInCount() + JourneyAssetBundleManager::Instance().GetNumJourneyAvail();
}

const JourneyLevelData* Journey::Current() const {
    return GetJourneyLevelData(PlayersJourney());
}

int Journey::LevelCount() const {
    const JourneyLevelData* journey = Current();
    return journey ? journey->LevelCount() : 0;
}

const LevelData* Journey::GetLevel(int level) const {
    const JourneyLevelData* journey = Current();
    return journey ? journey->GetLevel(level) : nullptr;
}

bool Journey::HasNext() const {
    // With 4 journeys the last index is 3: a player on 2 has a next one, a player on 3 does not.
    return PlayersJourney() < GetCountJourney() - 1;
}

Journey::Duration Journey::GetDuration(int index) const {
    const JourneyAssetData* collection = UsesLevelCollection() ? LevelCollection() : nullptr;
    const FileDataJourney* downloaded = collection ? collection->GetJourneyData(index) : nullptr;
    Duration duration;
    // A downloaded entry wins even when both its values are 0, which means no time limit. With no
    // entry and no definition the duration also stays 0 and 0.
    if (downloaded) {
        duration = {downloaded->durationInDays, downloaded->durationInHours};
    } else if (const JourneyLevelData* journey = GetJourneyLevelData(index)) {
        duration = {journey->durationInDays, journey->durationInHours};
    }
    GameLog::LogI(engine::Format("[LevelCollection] Get Duration {0} Day={1} Hours={2}",
                                 downloaded ? "in Cloud" : "Fixed", duration.days, duration.hours));
    return duration;
}

engine::TimeSpan Journey::GetTimSpan(int index) const {
    const Duration duration = GetDuration(index);
    return engine::TimeSpan::FromDays(duration.days) + engine::TimeSpan::FromHours(duration.hours);
}

const JourneyLevelAssetData* Journey::GetLevelDataCloneFromCloud(int levelIndex) {
    if (!UsesLevelCollection()) return nullptr;
    const JourneyAssetData* collection = LevelCollection();
    const FileDataJourney* journey = collection ? collection->GetJourneyData(PlayersJourney()) : nullptr;
    const JourneyLevelAssetData* level = journey ? journey->GetJourneyLevel(levelIndex) : nullptr;
    // The links are tested in the order in which they were followed, so the log names the first
    // one that is missing.
    if (!collection) {
        GameLog::LogI("[LevelCollection] journeyFromCloud = null");
    } else if (!journey) {
        GameLog::LogI("[LevelCollection] journeyFromCloud collection is null");
    } else if (!level) {
        GameLog::LogI("[LevelCollection] levelDataOnCloud = null");
    }
    return level;
}

void Journey::ApplyLevelCollection() {
    // This also covers the index and the dereference below, because Current() splits the same
    // index between the two sources in the same way.
    if (!Current()) return;
    const int index = PlayersJourney();
    JourneyLevelData& journey =
        index < BuiltInCount() ? journeyLevelData[index]
                               : *JourneyAssetBundleManager::Instance().GetJourney(index - BuiltInCount());
    // The loop runs over the definition's own levels: surplus downloaded levels are ignored, and a
    // level without a replacement keeps its targets.
    for (int level = 0; level < journey.LevelCount(); ++level) {
        if (const auto* replacement = GetLevelDataCloneFromCloud(level)) {
            journey.levelDatas[level].CopyData(*replacement);
        }
    }
}

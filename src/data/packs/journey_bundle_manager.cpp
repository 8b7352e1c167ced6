/*
 * Holds up to two copies of the level collection, one from a fresh download and one reloaded at
 * start, and GetJourneyManual prefers the fresh one. CheckDataBackup requests the pack by the URL
 * and version in the preferences, and CheckDownloadDataBundle requests a pack that differs from
 * those. Only a download that yields a collection is remembered, so after a failure the next start
 * asks for the earlier pack again.
 */
#include "data/packs/journey_bundle_manager.h"

#include "core/log/game_log.h"
#include "data/packs/asset_bundle_manager.h"
#include "engine/base/globals.h"
#include "platform/preferences.h"

namespace Kavrin {
namespace {

constexpr std::string_view URL_KEY = "level_bundle_url";
constexpr std::string_view VERSION_KEY = "level_bundle_version";

platform::Preferences& Store() {
    return engine::Service<platform::Preferences>();
}

// Null unless the pack holds a collection with a journey in it.
std::shared_ptr<JourneyAssetData> LoadCollection(const Bundle& bundle) {
    auto collection = LoadFirstAsset<JourneyAssetData>(bundle);
    return collection && collection->GetLength() > 0 ? collection : nullptr;
}

bool HoldsCollection(const Bundle& bundle) {
    return LoadCollection(bundle) != nullptr;
}

std::uint32_t StoredVersion() {
    // Versions are stored as int and cast back: 4294967295 is stored as -1 and returns unchanged.
    return static_cast<std::uint32_t>(JourneyBundleManager::DataBundleVersion());
}

// The pack that this one replaces leaves the cache, once nothing on disk refers to it.
void Remember(const std::string& url, std::uint32_t version) {
    // This has to be worked out before the new URL and version are stored, since it reads the old
    // ones from the same keys.
    const auto previous =
        AssetBundleManager::CacheFile(JourneyBundleManager::DataUrlBackup(), StoredVersion());
    Store().SetString(URL_KEY, url);
    Store().SetInt(VERSION_KEY, static_cast<int>(version));
    // If saving fails, the old file stays, as the stored record may still name it. If both names
    // are equal, deleting would remove the new pack.
    if (std::error_code ignored; Store().Save() && previous != AssetBundleManager::CacheFile(url, version)) {
        std::filesystem::remove(previous, ignored);
    }
}

}  // namespace

JourneyBundleManager& JourneyBundleManager::Instance() {
    return engine::Global<JourneyBundleManager>();
}

std::string JourneyBundleManager::DataUrlBackup() {
    return Store().GetString(URL_KEY);
}

int JourneyBundleManager::DataBundleVersion() {
    return Store().GetInt(VERSION_KEY);
}

void JourneyBundleManager::CheckDownloadDataBundle(const std::string& url, std::uint32_t version) {
    if (url.empty()) {
        GameLog::LogW("[LevelCollection] LevelBundle Url is empty");
        _journeyManualBackupDatabase = nullptr;
        // A reload may still be under way; this makes its callback discard the collection instead
        // of bringing it back. A fresh collection is left in place.
        _isUsingBackedupJourney = false;
        return;
    }
    // Both have to match: the same URL with another version is downloaded again. On a match the
    // loaded collections stay.
    if (url == DataUrlBackup() && version == StoredVersion())
        return GameLog::LogW("[LevelCollection] No news bundle");

    // From here until the download succeeds, GetJourneyManual returns null.
    Unload();
    const auto onSuccess = [this, url, version](const Bundle& bundle) {
        _journeyManualDatabase = LoadCollection(bundle);
        // Leaving before Remember keeps the earlier URL, version and cached file.
        if (!_journeyManualDatabase) return;
        Remember(url, version);
        GameLog::LogE(engine::Format("[LevelCollection] Download Success! _journeyManualDatabase:{0}",
                                     _journeyManualDatabase->GetLength()));
    };
    const auto onFail = [] { GameLog::LogE("[LevelCollection] Fail to download bundle"); };
    AssetBundleManager::DownloadBundle(url, version, engine::Guarded(*this, onSuccess), onFail,
                                       HoldsCollection);
}

void JourneyBundleManager::CheckDataBackup(engine::Action onComplete) {
    // An empty action becomes one that does nothing, so the paths below can call it without a
    // test.
    if (!onComplete) onComplete = [] {};
    if (DataUrlBackup().empty()) return onComplete();

    Unload();
    const auto onSuccess = [this, onComplete](const Bundle& bundle) {
        // The flag is read when the pack arrives, not when it is requested, because an empty URL
        // may have been reported in between. `onComplete` is called either way.
        if (_isUsingBackedupJourney) _journeyManualBackupDatabase = LoadCollection(bundle);
        if (_journeyManualBackupDatabase) {
            GameLog::LogE(
                engine::Format("[LevelCollection] Backup Download Success! _levelManualDatabase:{0}",
                               _journeyManualBackupDatabase->GetLength()));
        }
        onComplete();
    };
    const auto onFail = [onComplete] {
        GameLog::LogE("[LevelCollection] Fail to download bundle backup");
        onComplete();
    };
    AssetBundleManager::DownloadBundle(DataUrlBackup(), StoredVersion(), engine::Guarded(*this, onSuccess),
                                       onFail, HoldsCollection);
}

const JourneyAssetData* JourneyBundleManager::GetJourneyManual() const {
    return (_journeyManualDatabase ? _journeyManualDatabase : _journeyManualBackupDatabase).get();
}

// These may be the last owners, so pointers from GetJourneyManual must not be used after this.
void JourneyBundleManager::Unload() {
    _journeyManualDatabase = nullptr;
    _journeyManualBackupDatabase = nullptr;
}

}  // namespace Kavrin

/*
 * Fills one slot per pack with a playable journey, from downloads or from files kept on disk.
 * DownloadAndLoadMasterBundle counts the packs and enters CheckDownloadData, which looks for the
 * first pack that is out of date and passes it to Download; the success callback then enters
 * CheckDownloadData again for the next pack. CheckDataBackup fills the same slots from the files
 * in one go. Two flags keep the two ways from overlapping, and the preferences carry the list,
 * URLs and versions from run to run.
 */
#include "data/packs/journey_asset_bundle_manager.h"

#include <algorithm>

#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/config/remote_config.h"
#include "data/content/journey_level_data.h"
#include "data/defines.h"
#include "data/packs/asset_bundle_manager.h"
#include "data/records/user_profile_data.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "platform/folders.h"
#include "platform/preferences.h"

namespace Kavrin {
namespace {

using engine::Format;

constexpr std::string_view LIST_KEY = "asset_bundle_remote";

platform::Preferences& Store() {
    return engine::Service<platform::Preferences>();
}

std::string UrlKey(int idx) {
    return Format("asset_bundle_url_{0}", idx);
}

std::string VersionKey(int idx) {
    return Format("asset_bundle_version_{0}", idx);
}

std::filesystem::path PackFile(int idx) {
    return engine::Service<platform::Folders>().persistent /
           JourneyAssetBundleManager::GetBundleFileName(idx);
}

JourneyMasterBundleConfig PackList() {
    // The stored text wins over the remote value, and it is parsed anew at each call.
    const std::string text = JourneyAssetBundleManager::GetBundleRemoteConfig();
    if (text.empty()) {
        return Sorbel::RemoteConfig::GetValue<JourneyMasterBundleConfig>(
            RemoteDefines::JOURNEY_MASTER_BUNDLE_CONFIG);
    }
    JourneyMasterBundleConfig list;
    RecordFields::FromJson(text, list);
    return list;
}

// Null unless the pack holds a journey that can be played.
std::shared_ptr<JourneyLevelData> LoadJourney(const Bundle& bundle) {
    auto journey = LoadFirstAsset<JourneyLevelData>(bundle);
    return journey && journey->LevelCount() > 0 ? journey : nullptr;
}

// A new journey is fetched only for a player who has finished all and stands on the one before it.
bool IsWanted(int idx) {
    if (Defines::Ins().IsCheatDownloadAllJourney) return true;
    const auto& profile = UserProfileData::Ins();
    // Until all journeys are completed, only packs that were downloaded before are due, so a new
    // version of those still arrives.
    if (!profile.allJourneysCompleted) return !JourneyAssetBundleManager::GetAssetUrlBackup(idx).empty();
    engine::LogInfo(Format("[Journey Asset] cur journey:{0}", profile.currentJourneyEvent));
    engine::LogInfo(Format("[Journey Asset] _curIdxDown:{0}", idx));
    // With 10 built-in journeys, pack 0 is due once `currentJourneyEvent` is 9, and pack 1 once it
    // is 10.
    return idx + Defines::NUM_JOURNEY_DEFAULT <= profile.currentJourneyEvent + 1;
}

}  // namespace

JourneyAssetBundleManager& JourneyAssetBundleManager::Instance() {
    return engine::Global<JourneyAssetBundleManager>();
}

void JourneyAssetBundleManager::SetBundleRemoteConfig(const std::string& data) {
    GameLog::LogI("[Journey Asset]: save bundle=" + data);
    Store().SetString(LIST_KEY, data);
}

std::string JourneyAssetBundleManager::GetBundleRemoteConfig() {
    return Store().GetString(LIST_KEY);
}

std::optional<JourneyBundle> JourneyAssetBundleManager::GetBundleJourney(int idx) {
    const JourneyMasterBundleConfig list = PackList();
    const JourneyBundle* bundle = list.GetJourneyBundle(idx);
    // The entry is copied out while `list` is still alive.
    return bundle ? std::optional(*bundle) : std::nullopt;
}

int JourneyAssetBundleManager::GetNumJourneyBundle() {
    // The cap keeps indexes below `_numJourney` within `_slots`; whatever sets `_numJourney` has
    // to go through here.
    return std::min(PackList().GetNumBundle(), MAX_PACKS);
}

std::string JourneyAssetBundleManager::GetAssetUrlBackup(int idx) {
    return Store().GetString(UrlKey(idx));
}

void JourneyAssetBundleManager::SetAssetUrlBackup(int idx, const std::string& value) {
    Store().SetString(UrlKey(idx), value);
}

int JourneyAssetBundleManager::GetAssetBundleVersion(int idx) {
    return Store().GetInt(VersionKey(idx));
}

void JourneyAssetBundleManager::SetAssetBundleVersion(int idx, int value) {
    Store().SetInt(VersionKey(idx), value);
}

// The files count journeys from 1.
std::string JourneyAssetBundleManager::GetBundleFileName(int idx) {
    // With 10 built-in journeys, pack 0 is "journey11". The name holds no version, so a newer pack
    // uses the same name, and a changed format would no longer find the files already stored.
    return Format("journey{0}", Defines::NUM_JOURNEY_DEFAULT + idx + 1);
}

void JourneyAssetBundleManager::DownloadAndLoadMasterBundle() {
    if (_isDownloadingBackup) return GameLog::LogW("[Journey Asset] Downloading backup");
    if (_isDownloadingData) return GameLog::LogW("[Journey Asset] Downloading wait next");
    _numJourney = GetNumJourneyBundle();
    CheckDownloadData(0);
}

void JourneyAssetBundleManager::CheckDownloadData(int idx) {
    // Cleared on each entry and set again by Download, so that the chain leaves it false whichever
    // way it ends here.
    _isDownloadingData = false;
    for (; idx < _numJourney; ++idx) {
        // The list is read again at each step. If it has shrunk since the count was taken, the
        // empty default ends the chain.
        const JourneyBundle bundle = GetBundleJourney(idx).value_or(JourneyBundle());
        if (bundle.BundleUrl.empty()) return GameLog::LogW("[Journey Asset] LevelBundle Url is empty");
        // A matching version is not enough: a pack that is listed as 3 and stored as 3 is still
        // fetched when its slot was not loaded in this run.
        if (GetAssetBundleVersion(idx) != bundle.BundleVersion || !_slots[idx].isLoaded) {
            // A pack that is not due ends the chain instead of being skipped, so later packs wait
            // for it and no gap is opened.
            if (IsWanted(idx)) Download(idx, bundle);
            return;
        }
        GameLog::LogW(Format("[Journey Asset] Id={0} No new bundle urlSave:{1} url:{2}", idx,
                             GetAssetUrlBackup(idx), bundle.BundleUrl));
    }
}

void JourneyAssetBundleManager::Download(int idx, const JourneyBundle& bundle) {
    _isDownloadingData = true;
    // The old journey stays in the slot and can be used during the download. If that fails, the
    // flag stays false and the next chain tries again.
    _slots[idx].isLoaded = false;
    GameLog::LogI("[Journey Asset] Start download url:" + bundle.BundleUrl);

    // `bundle` is captured by value, because the caller's copy may be gone when the download ends.
    const auto onSuccess = [this, idx, bundle](const Bundle& pack) {
        // The URL and version are recorded only after the journey has loaded. Otherwise a useless
        // pack would pass for the current version in later runs.
        if (LoadPack(idx, pack)) {
            SetAssetUrlBackup(idx, bundle.BundleUrl);
            SetAssetBundleVersion(idx, bundle.BundleVersion);
            Store().Save();
        }
        GameLog::LogI(
            Format("[Journey Asset] CheckDownloadData success idx={0} _numJourney={1}", idx, _numJourney));
        if (idx + 1 >= _numJourney) GameLog::LogI("[Journey Asset] Downloaded All!");
        CheckDownloadData(idx + 1);
    };
    const auto onFail = [this] {
        GameLog::LogW("[Journey Asset] Fail to download master bundle");
        // A failure stops the chain without trying the next pack; CheckRetryDownloadingBundle can
        // start it again.
        _isDownloadingData = false;
    };
    AssetBundleManager::DownloadBundleToFile(
        bundle.BundleUrl, GetBundleFileName(idx), static_cast<std::uint32_t>(bundle.BundleVersion),
        engine::Guarded(*this, onSuccess), engine::Guarded(*this, onFail),
        [](const Bundle& pack) { return LoadJourney(pack) != nullptr; });
}

bool JourneyAssetBundleManager::LoadPack(int idx, const Bundle& pack) {
    Slot& slot = _slots[idx];
    slot.isLoaded = true;
    auto journey = LoadJourney(pack);
    if (!journey) return false;
    // Callers of GetJourney hold plain pointers, so the replaced journey is kept alive here
    // instead of being released.
    if (slot.journey) _replaced.push_back(std::move(slot.journey));
    slot.journey = std::move(journey);
    return true;
}

void JourneyAssetBundleManager::CheckRetryDownloadingBundle() {
    const engine::DateTime now = TimeUtils::GetCurrentTime();
    // Before the packs have been counted, `_numJourney` is 0 and IsDownloadedAll is true, so
    // nothing is retried. The time is renewed only when a retry goes ahead.
    if ((now - _lastTimeCheckedForRedownloading).TotalSeconds() < REDOWNLOAD_TIME_THRESHOLD ||
        IsDownloadedAll())
        return;
    GameLog::LogW("[AssetBundle]: Still have new bundle retry downloading...");
    _lastTimeCheckedForRedownloading = now;
    DownloadAndLoadMasterBundle();
}

void JourneyAssetBundleManager::CheckDataBackup(const engine::Action& onComplete) {
    if (_isDownloadingData) return GameLog::LogW("[Journey Asset] CheckDataBackup Downloading skip");
    _numJourney = GetNumJourneyBundle();
    _isDownloadingBackup = true;
    // The first pack is tried even when none is listed.
    for (int idx = 0; idx < std::max(_numJourney, 1) && !GetAssetUrlBackup(idx).empty(); ++idx) {
        // Reset first, so that a file that does not open leaves the pack due for download even
        // though its stored version matches.
        _slots[idx].isLoaded = false;
        const Bundle pack = platform::ContentPack::Open(PackFile(idx));
        if (!pack) break;
        LoadPack(idx, pack);
    }
    // Cleared before the callback, which may then start a download chain itself.
    _isDownloadingBackup = false;
    if (onComplete) onComplete();
}

void JourneyAssetBundleManager::DeleteBundleFile() const {
    // Before the packs have been counted, this deletes nothing. The loaded journeys and the stored
    // URLs and versions are left as they are.
    for (int idx = 0; idx < _numJourney; ++idx) {
        if (std::error_code error; std::filesystem::remove(PackFile(idx), error)) {
            engine::LogInfo("File deleted successfully.");
        } else {
            engine::LogWarning("File does not exist.");
        }
    }
}

int JourneyAssetBundleManager::GetNumJourneyAvail() const {
    // With packs 0, 1 and 3 loaded out of 5, the result is 2.
    int count = 0;
    while (count < _numJourney && _slots[count].journey) ++count;
    return count;
}

JourneyLevelData* JourneyAssetBundleManager::GetJourney(int idx) const {
    return idx >= 0 && idx < MAX_PACKS ? _slots[idx].journey.get() : nullptr;
}

}  // namespace Kavrin

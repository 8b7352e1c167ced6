/*
 * Keeps the temporary cache small by deleting ad and web files once a size in megabytes is
 * reached. OnCreate acts on the threshold stored by an earlier run, while CheckInit stores the one
 * for the next start when a remote fetch ends, well or badly. Both deleting methods list the files
 * first, measure that list and log it at the end, so the log shows the cache as it was before the
 * deletion.
 */
#include "data/packs/clear_cache_system.h"

#include <filesystem>

#include "data/config/remote_config.h"
#include "engine/layout/component_registry.h"
#include "platform/folders.h"
#include "platform/preferences.h"

namespace Kavrin {
namespace {

namespace fs = std::filesystem;
using engine::Format;

struct CachedFile {
    fs::path path;
    std::uintmax_t bytes;
};
using CachedFiles = std::vector<CachedFile>;

const fs::path& CacheFolder() {
    return engine::Service<platform::Folders>().temporaryCache;
}

// False too when a link leads there, since that is then somebody else's folder.
bool IsOwnFolder(const fs::path& folder) {
    std::error_code error;
    // A failing canonical gives an empty path, which equals no existing folder. A relative path,
    // or one with a ".." in it, is refused as well.
    return fs::is_directory(folder, error) && fs::canonical(folder, error) == folder;
}

CachedFiles ListFiles() {
    CachedFiles files;
    std::error_code error;
    fs::recursive_directory_iterator entry(CacheFolder(), fs::directory_options::skip_permission_denied,
                                           error);
    // An error ends the walk, and the files found until then are still returned.
    for (; !error && entry != end(entry); entry.increment(error)) {
        // This has its own error code, so that a file that vanishes during the walk is skipped
        // without ending it. Links are not regular files here and are not counted.
        std::error_code gone;
        if (!fs::is_regular_file(entry->symlink_status(gone))) continue;
        if (const auto bytes = entry->file_size(gone); !gone) files.push_back({entry->path(), bytes});
    }
    return files;
}

double Megabytes(const CachedFiles& files) {
    std::uintmax_t bytes = 0;
    for (const CachedFile& file : files) bytes += file.bytes;
    // The cast comes before the division to keep the fraction: 1572864 bytes give 1.5.
    return static_cast<double>(bytes) / (1 << 20);
}

std::string Listing(const CachedFiles& files) {
    std::string text;
    for (const CachedFile& file : files) text += Format("{0}-{1}\n", file.path.string(), file.bytes);
    return text;
}

}  // namespace

REGISTER_COMPONENT(ClearCacheSystem);

void ClearCacheSystem::OnCreate() {
    SingletonMonoPersistent::OnCreate();
    if (Instance() == this) {
        auto& remote = Sorbel::FirebaseRemoteConfigManager::Ins();
        remote.OnRemoteFetchSuccess.Connect(*this, [this] { CheckInit(); });
        remote.OnRemoteFetchFail.Connect(*this, [this] { CheckInit(); });
    }
    _threshold = engine::Service<platform::Preferences>().GetInt(THRESHOLD_KEY);
    // A stored 0 turns the cleanup off.
    if (_threshold != 0) DeleteTempCache(_threshold);
}

void ClearCacheSystem::CheckInit() {
    _threshold = Sorbel::RemoteConfig::GetInt(RemoteDefines::DELETE_ENGINE_TEMP_FILE_IN_M_B);
    engine::Service<platform::Preferences>().SetInt(THRESHOLD_KEY, _threshold);
}

void ClearCacheSystem::DeleteTempCache(int sizeOverDelete) {
    if (!IsOwnFolder(CacheFolder())) return GameLog::LogI("cachePath not exist:" + CacheFolder().string());
    const CachedFiles files = ListFiles();
    GameLog::LogI(Format("cachePath exist:{0} currentMb:{1} sizeOverDelete:{2}", CacheFolder().string(),
                         Megabytes(files), sizeOverDelete));
    // The whole cache is measured, but the ad folder alone is deleted. With a threshold of 200, a
    // cache of exactly 200 MB is enough.
    if (Megabytes(files) >= sizeOverDelete) {
        const fs::path adCache = CacheFolder() / AD_CACHE_FOLDER;
        std::error_code error;
        const bool existed = IsOwnFolder(adCache) && fs::remove_all(adCache, error) > 0;
        // The error is tested before `existed`, because remove_all returns a huge count when it
        // fails and `existed` is then true.
        if (error) {
            GameLog::LogE(Format("Failed to delete {0}: {1}", adCache.string(), error.message()));
        } else {
            GameLog::LogW(existed ? "The ad cache folder was deleted."
                                  : "The ad cache folder does not exist.");
        }
    }
    GameLog::LogI(Listing(files));
}

void ClearCacheSystem::ClearSpecificCache(int sizeThresholdMB) {
    if (!IsOwnFolder(CacheFolder())) return;
    const CachedFiles files = ListFiles();
    // The closing slash keeps a sibling such as "WebKit/NetworkCacheOld" from matching.
    const std::string webCache = CacheFolder() / "WebKit/NetworkCache/";
    CachedFiles candidates = files;
    std::erase_if(candidates, [&webCache](const CachedFile& file) {
        // The name of the file itself counts, not its folder: "VideoAdsCache_1.tmp" stays a
        // candidate, "VideoAdsCache/a.mp4" does not.
        return !file.path.filename().native().starts_with(AD_CACHE_FOLDER) &&
               !file.path.native().starts_with(webCache);
    });
    if (Megabytes(candidates) < sizeThresholdMB) candidates.clear();
    for (const CachedFile& file : candidates) {
        if (std::error_code error; fs::remove(file.path, error)) {
            GameLog::LogI("Deleted: " + file.path.string());
        } else {
            GameLog::LogE(Format("Failed to delete {0}: {1}", file.path.string(), error.message()));
        }
    }
    GameLog::LogI(Listing(files));
}

}  // namespace Kavrin

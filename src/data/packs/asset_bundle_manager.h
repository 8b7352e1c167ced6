#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/packs/bundle.h"
#include "engine/base/signal.h"

/// Downloads of content packs. Each returns at once and calls one of its callbacks, which may be empty, in a
/// later frame. Nothing is retried and nothing times out. See also bundle_registry.h.
namespace Kavrin::AssetBundleManager {

/// Through the cache: an address and version that it holds need no transfer. Only what passes `check` is
/// cached.
void DownloadBundle(const std::string& url, std::uint32_t version, BundleCallback onDownloadSuccess,
                    engine::Action onFail, BundleCheck check = {});
/// The file in which the cache holds that address and version.
std::filesystem::path CacheFile(const std::string& url, std::uint32_t version);

/// Into that file of the data folder, which stays as it is unless the download passes `check`.
void DownloadBundleToFile(const std::string& url, const std::string& fileName, std::uint32_t version,
                          BundleCallback onDownloadSuccess, engine::Action onFail, BundleCheck check = {});

/// Does nothing and calls nothing: backups are reloaded by the managers of the packs.
inline void DownloadBundleBackup(const std::string& /*url*/, const std::string& /*fileName*/,
                                 std::uint32_t /*version*/, const BundleCallback& /*onDownloadSuccess*/,
                                 const engine::Action& /*onFail*/) {}

/// One after another, through the cache.
void DownloadAllBundlesFromList(const std::vector<std::string>& urls, std::uint32_t version,
                                const BundleCallback& onEachDownloadSuccess,
                                const engine::Action& onEachFail);

}  // namespace Kavrin::AssetBundleManager

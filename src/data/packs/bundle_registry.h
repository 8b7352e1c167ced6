#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/packs/bundle.h"
#include "engine/base/signal.h"

/// Packs by id, loaded from a file or through the cache as their manifest text directs, alone or as a whole
/// set. The game's own packs do not go through this registry.
namespace Kavrin {

/// One entry of the registry.
struct AssetConfig {
    std::string name;      // the file name in `path`
    std::string path;      // an address or a local file
    std::string manifest;  // the address of the text that gives `crc` and `hash`
    std::string id;
    std::uint32_t crc = 0;
    std::string hash;  // empty for none
    bool succeeded = false;
    bool failed = false;
    bool isLoaded = false;
    float progress = 0;
    Bundle bundle;
    /// Waiting for the load under way.
    std::vector<BundleCallback> onComplete;
    std::vector<engine::Action> onFailure;
};

namespace AssetBundleManager {

/// A set's manifest pack holds this asset, {"bundles": [file names]}; the files lie beside the pack.
inline constexpr std::string_view MANIFEST_KEY = "manifest";

void LoadAssetBundle(const std::string& path, const std::string& manifest, const std::string& bundlekey,
                     const BundleCallback& onComplete, const engine::Action& onFailure, bool restartIfFailed);
void ReloadAssetBundle(const std::string& id, const BundleCallback& onComplete,
                       const engine::Action& onFailure);
void UnloadAssetBundle(const std::string& id);

/// When the manifest pack cannot be had and a sub-folder is given, the set is loaded from the built-in files.
void DownloadAllWithManifest(const std::string& url, const std::string& streamingAssetsSubFolder);
void CheckStreamingAssets(const std::string& url);
/// Of the whole set; -1 before one was asked for.
float Progress();
bool IsDone();

/// Null, with a warning that says why, unless it is loaded.
Bundle GetBundle(const std::string& id);
/// Which entries are loaded.
std::map<std::string, bool> GetBundleActivity();

/// Warns when the answer is no.
bool HasAsset(const Bundle& bundle, const std::string& assetName);

template <class T>
std::shared_ptr<T> GetAsset(const Bundle& bundle, const std::string& assetName) {
    return HasAsset(bundle, assetName) ? engine::LoadAsset<T>(assetName, bundle) : nullptr;
}

template <class T>
std::shared_ptr<T> GetAsset(const std::string& id, const std::string& assetName) {
    return GetAsset<T>(GetBundle(id), assetName);
}

}  // namespace AssetBundleManager
}  // namespace Kavrin

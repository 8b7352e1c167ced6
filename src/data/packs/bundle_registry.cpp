/*
 * Keeps packs by id and takes them through loading, unloading and reloading. LoadAssetBundle makes
 * an entry, StartLoading opens a local file or starts Download, and both ways end in Settle, which
 * sets the flags and answers the waiting callbacks. While succeeded and failed are both false a
 * load is under way; succeeded without isLoaded means that the pack was unloaded later. A set
 * starts with its manifest pack, whose names lead to further loads, counted in done and total.
 */
#include "data/packs/bundle_registry.h"

#include <charconv>

#include "data/item_at.h"
#include "data/packs/bundle_request.h"
#include "data/packs/thread_controller.h"
#include "data/text_values.h"
#include "platform/http.h"

namespace Kavrin::AssetBundleManager {
namespace {

namespace fs = std::filesystem;
using engine::Format;
using engine::LogInfo;
using engine::LogWarning;
using Entry = std::shared_ptr<AssetConfig>;

// Entries are shared pointers, so a running Download keeps its own alive when the map is cleared
// or the id gets a new entry. The two counters belong to the set last asked for.
struct Registry {
    std::map<std::string, Entry> configs;
    int done = 0;
    int total = 0;
};

Registry& TheRegistry() {
    return engine::Global<Registry>();
}

Entry Find(const std::string& id) {
    const auto entry = TheRegistry().configs.find(id);
    return entry == TheRegistry().configs.end() ? nullptr : entry->second;
}

// Ends a load, with the pack or without.
void Settle(AssetConfig& config, const Bundle& bundle) {
    config.bundle = bundle;
    config.succeeded = config.isLoaded = bundle != nullptr;
    config.failed = !bundle;
    // The lists are emptied before the first call, because a callback may ask for the same id
    // again and add to them. The flags are already set by then, so a callback can also use
    // GetBundle.
    const auto onComplete = std::exchange(config.onComplete, {});
    const auto onFailure = std::exchange(config.onFailure, {});
    if (bundle) {
        LogInfo(Format("Bundle {0} loaded", config.name));
        for (const auto& callback : onComplete) callback(bundle);
    } else {
        for (const auto& callback : onFailure) callback();
    }
}

void LoadFromFile(AssetConfig& config) {
    const Bundle bundle = platform::ContentPack::Open(config.path);
    if (!bundle) LogInfo(Format("Bundle {0} was not local or failed to download", config.name));
    Settle(config, bundle);
}

void ReadManifest(AssetConfig& config, std::string_view text) {
    constexpr int CRC_LINE = 1;
    constexpr int HASH_LINE = 5;
    const auto lines = SplitTrimmed(text, '\n');
    // Gives the text after the first colon if the line has the marker, else an empty one. A sixth
    // line "Hash: ab12" gives "ab12"; a text with too few lines counts as having no value.
    const auto valueOn = [&lines](int index, std::string_view marker) {
        const std::string_view line = ItemOr(lines, index);
        return line.find(marker) == std::string_view::npos ? "" : Trim(line.substr(line.find(':') + 1));
    };
    if (const auto crc = valueOn(CRC_LINE, "CRC:"); !crc.empty()) {
        // A value that is not a number leaves crc as it was; 0 means that no CRC is checked.
        std::from_chars(crc.data(), crc.data() + crc.size(), config.crc);
        LogInfo(Format("Bundle {1} CRC: {0}", config.crc, config.name));
    }
    config.hash = valueOn(HASH_LINE, "Hash:");
    if (!config.hash.empty()) {
        LogInfo(Format("Bundle {1} Hash: {0}", config.hash, config.name));
    } else if (config.crc != 0) {
        // Without a hash the file key is the fixed "0", which cannot tell a new pack from an old
        // one. Evicting first keeps an old copy from being taken for the new one, so this must
        // come before ChooseCacheFile.
        BundleCache().Evict(config.path);
    }
}

fs::path ChooseCacheFile(const AssetConfig& config) {
    if (!config.hash.empty()) {
        fs::path file = BundleCache().FileFor(config.path, config.hash);
        std::error_code error;
        LogInfo(Format("{0} is cached : {1}", config.name, fs::exists(file, error)));
        return file;
    }
    // Neither value is known, for instance because the manifest text could not be fetched. A pack
    // cached earlier then still serves.
    if (config.crc == 0) {
        if (const auto versions = BundleCache().Versions(config.path); !versions.empty()) {
            LogInfo(Format("{0} did not have a hash key, attempting to use most recent version {1}",
                           config.name, versions.back().stem().string()));
            return versions.back();
        }
        LogInfo(Format("{0} did not have a hash key and no previous versions found", config.name));
    }
    return BundleCache().FileFor(config.path, "0");
}

engine::Routine FetchManifest(Entry config) {
    // Shared with the response callback, so the slot exists for as long as either side needs it.
    const auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    engine::Service<platform::Http>().Send({.url = config->manifest},
                                           [answer](const auto& response) { *answer = response; });
    while (!*answer) co_await engine::NextFrame();
    const platform::HttpResponse& response = **answer;
    if (response.Ok()) {
        ReadManifest(*config, response.body);
    } else {
        LogWarning(Format("Failed to download manifest file for {0} from URL '{2}' :\n\t{1}", config->name,
                          response.error, config->manifest));
    }
}

engine::Routine Download(Entry config) {
    co_await FetchManifest(config);
    // Copies the CRC, so it must be made after FetchManifest has filled it in.
    const BundleCheck matches = [crc = config->crc](const Bundle& bundle) {
        return crc == 0 || bundle->Crc() == crc;
    };
    const fs::path file = ChooseCacheFile(*config);
    const BundleRequest request(config->path, file, BundleRequest::Reuse::ExistingFile, matches);
    while (!request.IsDone()) {
        co_await engine::NextFrame();
        config->progress = request.Progress();
        LogInfo(Format("Bundle {0} progress {1}", config->name, config->progress));
    }
    // Tested here too, so that a pack with another CRC is not accepted, wherever the request got
    // it from.
    if (request.Result() && matches(request.Result())) {
        LogInfo(Format("Bundle {0} downloaded", config->name));
        // Comes after the test, so a failed download does not cost the older versions at this
        // point.
        BundleCache().Evict(config->path, file);
        Settle(*config, request.Result());
    } else {
        const std::string reason = request.Error().empty() ? "it is not the pack expected" : request.Error();
        engine::LogError(Format("Failed to download bundle {0} from URL '{2}' :\n\t{1}", config->name, reason,
                                config->path));
        Settle(*config, nullptr);
    }
}

void Await(AssetConfig& config, const BundleCallback& onComplete, const engine::Action& onFailure) {
    // Empty callbacks are left out here, which lets Settle call all it finds without a test.
    if (onComplete) config.onComplete.push_back(onComplete);
    if (onFailure) config.onFailure.push_back(onFailure);
}

void StartLoading(const Entry& config) {
    // Both flags false marks the load as under way; ReloadAssetBundle then adds callbacks instead
    // of starting a second load.
    config->succeeded = config->failed = false;
    if (std::error_code error; fs::is_regular_file(config->path, error)) {
        LogInfo(Format("Bundle {0} is local", config->name));
        // This settles before StartLoading returns, so callbacks have to be registered beforehand.
        LoadFromFile(*config);
    } else {
        LogInfo(Format("Downloading bundle {0}", config->name));
        ThreadController::Instance().StartRoutine(Download(config));
    }
}

// A failed pack counts as done as well, otherwise the set would never be complete.
void OnFailureEach() {
    ++TheRegistry().done;
}

void OnCompleteEach(const Bundle& /*bundle*/) {
    ++TheRegistry().done;
}

struct SetManifest {
    std::vector<std::string> bundles;

    void Describe(engine::Fields& fields) { fields("bundles", bundles); }
};

void OnCompleteManifest(const std::string& manifestPath, const Bundle& bundle) {
    const auto manifest = GetAsset<SetManifest>(bundle, std::string(MANIFEST_KEY));
    const auto names = manifest ? manifest->bundles : std::vector<std::string>();
    ++TheRegistry().done;
    // Raised before the loop, since local files are counted during it. With four names the count
    // goes from 1 of 1 to 1 of 5.
    TheRegistry().total += static_cast<int>(names.size());
    // "a/b/set" gives "a/b/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = manifestPath.substr(0, manifestPath.rfind('/') + 1);
    std::string line = "bundles :";
    for (const std::string& name : names) {
        line += " '" + name + "'";
        // A name may only pick a file beside the manifest.
        if (name.find_first_of("/\\") != std::string::npos || name.starts_with('.')) {
            OnFailureEach();
        } else {
            LoadAssetBundle(folder + name, folder + name + ".manifest", name, OnCompleteEach, OnFailureEach,
                            false);
        }
    }
    LogInfo(line);
}

void LoadSet(const std::string& path, const engine::Action& onFailure) {
    TheRegistry().done = 0;
    TheRegistry().total = 1;
    if (path.empty()) return onFailure();
    const auto onComplete = [path](const Bundle& bundle) { OnCompleteManifest(path, bundle); };
    LoadAssetBundle(path, "", std::string(MANIFEST_KEY), onComplete, onFailure, false);
}

}  // namespace

// A known id that has not failed keeps its first path and manifest; the new ones are ignored. A
// failed one gets a fresh entry if restartIfFailed is set. Without onComplete a known id is left
// as it is, whatever its state.
void LoadAssetBundle(const std::string& path, const std::string& manifest, const std::string& bundlekey,
                     const BundleCallback& onComplete, const engine::Action& onFailure,
                     bool restartIfFailed) {
    const std::string fileName = fs::path(path).filename();
    if (const Entry known = Find(bundlekey)) {
        if (!onComplete) return;
        if (!known->failed) return ReloadAssetBundle(bundlekey, onComplete, onFailure);
        if (!restartIfFailed) {
            LogInfo(Format("Bundle {0} Already Failed", fileName));
            if (onFailure) onFailure();
            return;
        }
    }
    const auto config = std::make_shared<AssetConfig>(
        AssetConfig{.name = fileName, .path = path, .manifest = manifest, .id = bundlekey});
    // Entered before the load starts, so that a callback run by StartLoading finds the entry by
    // its id.
    TheRegistry().configs[bundlekey] = config;
    Await(*config, onComplete, onFailure);
    StartLoading(config);
}

void ReloadAssetBundle(const std::string& id, const BundleCallback& onComplete,
                       const engine::Action& onFailure) {
    const Entry config = Find(id);
    if (!config) {
        if (onFailure) onFailure();
    } else if (config->isLoaded) {
        LogInfo(Format("Bundle {0} Already Loaded", config->name));
        if (onComplete) onComplete(config->bundle);
    } else {
        Await(*config, onComplete, onFailure);
        // Otherwise a load is under way, and will answer these callbacks too.
        if (config->succeeded || config->failed) StartLoading(config);
    }
}

void UnloadAssetBundle(const std::string& id) {
    if (!GetBundle(id)) return;
    const Entry config = Find(id);
    // Leaves succeeded true, which is how a later reload knows that it has to start a new load.
    // Others who hold the pack keep it.
    config->isLoaded = false;
    config->bundle = nullptr;
    LogInfo(Format("Bundle with key {0} is unloaded", id));
}

void DownloadAllWithManifest(const std::string& url, const std::string& streamingAssetsSubFolder) {
    if (streamingAssetsSubFolder.empty()) return LoadSet(url, OnFailureEach);
    // The folder is captured by value because the failure may come frames later.
    LoadSet(url, [streamingAssetsSubFolder] { CheckStreamingAssets(streamingAssetsSubFolder); });
}

void CheckStreamingAssets(const std::string& url) {
    // The failed manifest pack is still entered under MANIFEST_KEY, and LoadSet does not restart
    // failed entries. Unless it were removed, the built-in set would fail at once.
    TheRegistry().configs.clear();
    LoadSet(engine::BuiltInAssetFolder() / url, OnFailureEach);
}

float Progress() {
    const Registry& registry = TheRegistry();
    return registry.total == 0 ? -1 : static_cast<float>(registry.done) / static_cast<float>(registry.total);
}

bool IsDone() {
    // True also when packs of the set have failed; GetBundleActivity tells which ones are loaded.
    return TheRegistry().total > 0 && TheRegistry().done == TheRegistry().total;
}

Bundle GetBundle(const std::string& id) {
    const Entry config = Find(id);
    if (config && config->isLoaded) return config->bundle;
    // The order counts: succeeded stays set after an unload, so only an entry with neither flag is
    // still loading.
    const char* why = !config             ? "Bundle {0} not loading"
                      : config->failed    ? "Bundle {0} Failed to load"
                      : config->succeeded ? "Bundle {0} has been unloaded"
                                          : "Bundle {0} is still loading";
    LogWarning(Format(why, id));
    return nullptr;
}

std::map<std::string, bool> GetBundleActivity() {
    std::map<std::string, bool> activity;
    for (const auto& [id, config] : TheRegistry().configs) activity[id] = config->isLoaded;
    return activity;
}

bool HasAsset(const Bundle& bundle, const std::string& assetName) {
    // Assets are stored with the ending .json, which callers leave out of the name.
    if (bundle && bundle->Contains(assetName + ".json")) return true;
    LogWarning(bundle ? Format("Bundle {0} does not contain asset {1}", bundle->Name(), assetName)
                      : "Bundle is null");
    return false;
}

}  // namespace Kavrin::AssetBundleManager

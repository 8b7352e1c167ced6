#pragma once

#include <string_view>

#include "core/singletons/component_singletons.h"

namespace Kavrin {

/// At start, deletes the video-ad client's cache when the temporary cache has reached the number of megabytes
/// that an earlier run fetched. It never leaves the game's own cache folder and follows no link.
class ClearCacheSystem : public SingletonMonoPersistent<ClearCacheSystem> {
public:
    static constexpr std::string_view AD_CACHE_FOLDER = "VideoAdsCache";
    static constexpr std::string_view THRESHOLD_KEY = "MegabytesToRemoveUnityTempFile";

    /// Keeps the fetched threshold for the next start.
    void CheckInit();

    /// Both thresholds are in megabytes.
    static void DeleteTempCache(int sizeOverDelete);
    /// Deletes the ad client's loose files and the web view's cache, when those alone reach the threshold.
    static void ClearSpecificCache(int sizeThresholdMB);

protected:
    void OnCreate() override;

private:
    int _threshold = 0;
};

}  // namespace Kavrin

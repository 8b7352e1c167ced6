#pragma once

#include <memory>
#include <vector>

#include "services/ads/advertising_handler.h"

namespace engine {
class Prefab;
}

namespace Sorbel {

/// The adapters that the settings select.
class AdModules {
public:
    /// Creates them without starting them. `dummyCanvas` is the test adapter's panel.
    void Select(std::shared_ptr<const AdsData> settings, const engine::Prefab& dummyCanvas);
    void InitModules() const;
    void InitModule(AdvertisingModules kind) const;
    /// Passes the answer on, or starts an adapter that was waiting for it.
    void SetGDPR(bool state) const;

    const AdsData* Settings() const { return _settings.get(); }

    /// Null when there is no such adapter.
    AdvertisingHandler* Find(AdvertisingModules kind) const;
    AdvertisingHandler* Banner() const { return Serving(&AdsData::bannerType); }
    AdvertisingHandler* Interstitial() const { return Serving(&AdsData::interstitialType); }
    AdvertisingHandler* Rewarded() const { return Serving(&AdsData::rewardedVideoType); }

private:
    AdvertisingHandler* Serving(AdvertisingModules AdsData::*format) const;
    void WarnIfInactive(std::string_view format, AdvertisingModules kind) const;

    std::shared_ptr<const AdsData> _settings;
    std::vector<std::unique_ptr<AdvertisingHandler>> _active;
};

}  // namespace Sorbel

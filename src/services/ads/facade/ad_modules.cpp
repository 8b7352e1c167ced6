/*
 * Creates the advertising adapters that the settings call for and looks them up by kind. Select
 * has to run first: InitModule hands its settings to the adapters, and Serving reads from them
 * which kind a format uses. Creating and starting are separate steps, so an adapter that is found
 * may not be initialised yet.
 */
#include "services/ads/facade/ad_modules.h"

#include "services/ads/ads_log.h"
#include "services/ads/dummy/dummy_handler.h"
#include "services/ads/mediation/iron_source_handler.h"

namespace Sorbel {

void AdModules::Select(std::shared_ptr<const AdsData> settings, const engine::Prefab& dummyCanvas) {
    // Stored before any adapter is created, because the dummy adapter is built from the stored
    // settings.
    _settings = std::move(settings);
    if (_settings->IsDummyEnabled())
        _active.push_back(std::make_unique<DummyHandler>(dummyCanvas, *_settings));
    if (_settings->Selects(AdvertisingModules::IronSource))
        _active.push_back(std::make_unique<IronSourceHandler>());

    WarnIfInactive("Banner", _settings->bannerType);
    WarnIfInactive("Interstitial", _settings->interstitialType);
    WarnIfInactive("Rewarded Video", _settings->rewardedVideoType);
}

// Only logs the mismatch. The format keeps its selected kind, and Serving then returns null for
// it.
void AdModules::WarnIfInactive(std::string_view format, AdvertisingModules kind) const {
    if (kind == AdvertisingModules::Disable || Find(kind)) return;
    LogVerbose("[AdsManager]: {0} type ({1}) is selected, but isn't active!", format, kind);
}

void AdModules::InitModules() const {
    for (const auto& adapter : _active) InitModule(adapter->ModuleType());
}

void AdModules::InitModule(AdvertisingModules kind) const {
    AdvertisingHandler* adapter = Find(kind);
    if (!adapter) return LogVerbose("[AdsManager]: Module {0} is disabled!", kind);
    LogVerbose("[AdsManager]: Module {0} trying to initialize!", kind);
    adapter->Init(_settings);
}

void AdModules::SetGDPR(bool state) const {
    for (const auto& adapter : _active) {
        if (adapter->IsInitialized()) {
            adapter->SetGDPR(state);
        } else {
            InitModule(adapter->ModuleType());
        }
    }
}

AdvertisingHandler* AdModules::Find(AdvertisingModules kind) const {
    const auto found = std::ranges::find(_active, kind, &AdvertisingHandler::ModuleType);
    return found == _active.end() ? nullptr : found->get();
}

AdvertisingHandler* AdModules::Serving(AdvertisingModules AdsData::*format) const {
    // The dereference binds tighter than the member selection, so this reads the chosen field,
    // such as `bannerType`, out of the settings and searches for that kind. Before Select there
    // are no settings and the result is null.
    return _settings ? Find(*_settings.*format) : nullptr;
}

}  // namespace Sorbel

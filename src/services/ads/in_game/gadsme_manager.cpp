/*
 * Turns the remote flag into the yes or no that AdsAreOn gives to other components, and starts the
 * in-game ad client at most once. Init runs on either outcome of the remote fetch, so a failed
 * fetch also settles the flag. Once the client has started, its impressions go to the log and to
 * the revenue report.
 */
#include "services/ads/in_game/gadsme_manager.h"

#include "core/log/game_log.h"
#include "data/config/game_config.h"
#include "data/config/remote_config.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/layout/binding.h"
#include "platform/ads/in_game_ads.h"
#include "services/analytics/ad_revenue.h"

namespace {

void ReportRevenue(const platform::InGameImpression& data) {
    engine::LogInfo(engine::Format("IMPRESSION EVENT: {0} {1} {2} {3} {4} {5} {6}", data.placementId,
                                   data.gameId, data.countryCode, data.currency, data.netRevenue,
                                   data.lineItemType, data.platform));
    AdRevenue::ReportAdditional(
        {data.placementId, "gadsme", "ingame", data.countryCode, data.placementId, data.netRevenue});
}

}  // namespace

REGISTER_COMPONENT(GadsmeManager);

bool GadsmeManager::AdsAreOn() {
    return Instance() && Instance()->IsCanShowAds();
}

void GadsmeManager::OnCreate() {
    SingletonMonoPersistent::OnCreate();
    // A duplicate must stop here, or it would listen to the configuration as well.
    if (Instance() != this) return;
    auto& remoteConfig = Sorbel::FirebaseRemoteConfigManager::Ins();
    remoteConfig.OnRemoteFetchSuccess.Connect(*this, [this] { Init(); });
    remoteConfig.OnRemoteFetchFail.Connect(*this, [this] { Init(); });
    if (Sorbel::RemoteConfig::IsForceUsingDefault()) Init();
}

// Runs twice when the defaults are forced.
void GadsmeManager::Init() {
    _isEnable = Kavrin::GameConfig::InAppAdsEnabled();
    // The flag is stored on every run, but the exchange is reached only when it is on. Runs of
    // off, on, on start the client in the second and return here in the third.
    if (!_isEnable || std::exchange(_clientStarted, true)) return;
    GameLog::LogI("[gads] Init isEnable:True");
    auto& client = engine::Service<platform::InGameAds>();
    client.SetCamera(engine::Camera::Main());
    client.Start();
    client.impression.Connect(*this, &ReportRevenue);
}

void GadsmeManager::OnGamePhaseChange(engine::Camera* camera) const {
    engine::Service<platform::InGameAds>().SetCamera(camera);
}

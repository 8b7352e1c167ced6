/*
 * Binds the ad settings asset to its structs and fills in the keys and ids from the game's
 * settings. The two sources are kept apart: Describe names what the asset holds, ReadKeys sets the
 * rest, and Selects then answers which kinds of adapter the three formats call for.
 */
#include "services/ads/ads_data.h"

#include "engine/assets/fields.h"
#include "platform/settings.h"

namespace Sorbel {

void IronSourceContainer::Describe(engine::Fields& fields) {
    fields("bannerPosition", bannerPosition)("bannerType", bannerType);
}

void ApplovinContainer::Describe(engine::Fields& fields) {
    fields("bannerPosition", bannerPosition)("bannerColor", bannerColor)("IsShowDebug", IsShowDebug);
}

void DummyContainer::Describe(engine::Fields& fields) {
    fields("bannerPosition", bannerPosition);
}

void AdsData::Describe(engine::Fields& fields) {
    fields("bannerType", bannerType)("interstitialType", interstitialType)("rewardedVideoType",
                                                                           rewardedVideoType);
    fields("ironSourceContainer", ironSourceContainer)("dummyContainer", dummyContainer);
    // The header-bidding container is left out of the binding, because its ids come from ReadKeys.
    fields("applovinContainer", applovinContainer);
    fields("testMode", testMode)("systemLogs", systemLogs);
    fields("insterstitialFirstDelay", insterstitialFirstDelay);
    fields("interstitialShowingDelay", interstitialShowingDelay);
    // The quoted name has an underscore that the member lacks; the asset is matched by the quoted
    // one.
    fields("_isShowBannerWhenLoaded", isShowBannerWhenLoaded);
    fields("isGDPREnabled", isGDPREnabled)("isIDFAEnabled", isIDFAEnabled);
    fields("trackingDescription", trackingDescription);
    fields("privacyLink", privacyLink)("termsOfUseLink", termsOfUseLink);
}

void AdsData::ReadKeys(const platform::Settings& settings) {
    // The same setting that AdQualityManager passes to its client.
    ironSourceContainer.androidAppKey = settings.GetString("mediation/app_key");
    apsContainer.androidAppId = settings.GetString("header_bidding/app_id");
    apsContainer.androidBannerSlotId = settings.GetString("header_bidding/banner_slot");
    apsContainer.androidInterstitialSlotId = settings.GetString("header_bidding/interstitial_slot");
    apsContainer.androidInterstitialVideoSlotId =
        settings.GetString("header_bidding/interstitial_video_slot");
    apsContainer.androidRewardedVideoSlotId = settings.GetString("header_bidding/rewarded_slot");
}

bool AdsData::Selects(AdvertisingModules kind) const {
    // Disable is ruled out first, or a format that is switched off would count as naming it. With
    // Dummy, IronSource and Disable as the three types, the answer is true for Dummy and
    // IronSource and false for Disable and Network2.
    return kind != AdvertisingModules::Disable &&
           (bannerType == kind || interstitialType == kind || rewardedVideoType == kind);
}

}  // namespace Sorbel

#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"

namespace engine {
class Fields;
}

namespace platform {
class Settings;
}

namespace Sorbel {

/// The kinds of adapter. Only Dummy and IronSource have one; 2, 3 and 5 are kept for other networks.
enum class AdvertisingModules {
    Disable = 0,
    Dummy = 1,
    Network2 = 2,
    Network3 = 3,
    IronSource = 4,
    Network5 = 5
};
enum class BannerPosition { Bottom, Top };
enum class BannerPlacementType { Banner, Large, Rectangle, Smart };

/// The mediation client's settings.
struct IronSourceContainer {
    std::string androidAppKey;
    std::string iOSAppKey;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    BannerPlacementType bannerType = BannerPlacementType::Banner;

    void Describe(engine::Fields& fields);
};

/// The header-bidding application and its slots. Only the android-prefixed ids are used.
struct ApsContainer {
    std::string appId, bannerSlotId, interstitialSlotId, interstitialVideoSlotId, rewardedVideoSlotId;
    std::string androidAppId, androidBannerSlotId, androidInterstitialSlotId, androidInterstitialVideoSlotId,
        androidRewardedVideoSlotId;
    std::string iosAppId, iosBannerSlotId, iosInterstitialSlotId, iosInterstitialVideoSlotId,
        iosRewardedVideoSlotId;

    const std::string& AppId() const { return androidAppId; }
    const std::string& BannerSlotId() const { return androidBannerSlotId; }
    const std::string& InterstitialSlotId() const { return androidInterstitialSlotId; }
    const std::string& InterstitialVideoSlotId() const { return androidInterstitialVideoSlotId; }
    const std::string& RewardedVideoSlotId() const { return androidRewardedVideoSlotId; }
};

/// The settings of a network that has no adapter.
struct ApplovinContainer {
    std::string sdkKeyID, userID;
    std::string androidBannerID, androidInterstitialID, androidRewardedVideoID;
    std::string iosBannerID, iosInterstitialID, iosRewardedVideoID;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    engine::Color bannerColor{0.5f, 0.5f, 0.5f, 1};
    bool IsShowDebug = false;
    std::vector<std::string> TestDevices;

    void Describe(engine::Fields& fields);
};

struct DummyContainer {
    BannerPosition bannerPosition = BannerPosition::Bottom;

    void Describe(engine::Fields& fields);
};

/// The ad settings asset. Keys and ids are not in the asset: they come from the game's settings.
struct AdsData {
    AdvertisingModules bannerType = AdvertisingModules::Dummy;
    AdvertisingModules interstitialType = AdvertisingModules::Dummy;
    AdvertisingModules rewardedVideoType = AdvertisingModules::Dummy;

    IronSourceContainer ironSourceContainer;
    ApplovinContainer applovinContainer;
    DummyContainer dummyContainer;
    ApsContainer apsContainer;

    bool testMode = false;
    bool systemLogs = false;
    float insterstitialFirstDelay = 40;
    float interstitialShowingDelay = 30;
    bool isShowBannerWhenLoaded = false;
    /// Holds the adapters until a consent answer is stored.
    bool isGDPREnabled = false;
    bool isIDFAEnabled = false;
    std::string trackingDescription = "Your data will be used to deliver personalized ads to you.";
    std::string privacyLink = "https://example.com/privacy";
    std::string termsOfUseLink = "https://example.com/terms";

    void Describe(engine::Fields& fields);
    void ReadKeys(const platform::Settings& settings);

    /// Whether one of the three formats names this kind.
    bool Selects(AdvertisingModules kind) const;
    bool IsDummyEnabled() const { return Selects(AdvertisingModules::Dummy); }
};

}  // namespace Sorbel

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "platform/ads/impression_data.h"

namespace platform {

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class BannerSize { Standard, Large, MediumRectangle, Smart };
enum class BannerEdge { Bottom, Top };

struct BannerDimensions {
    std::string_view description;
    int width = 0;
    int height = 0;
};

/// "rewarded_video", "interstitial" or "banner", as impression reports spell it.
std::string_view FormatName(AdFormat format);
BannerDimensions DimensionsOf(BannerSize size);

struct AdInfo {
    std::string adUnitId;
    std::string adNetwork;
    std::optional<double> revenue;  // US dollars
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdReward {
    int amount = 0;
    std::string name;
};

struct MediationOptions {
    bool pauseGameDuringAds = false;
    bool trackNetworkState = false;
    bool manualRewardedLoading = false;
};

/// One interstitial or rewarded unit. Its events never arrive inside a call; on which thread they arrive is
/// the client's choice (AdMediation::SetEventsOnMainThread).
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    /// May be called from any thread.
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;

    engine::Signal<const AdInfo&> loaded, displayed, clicked, closed, infoChanged;
    engine::Signal<const AdError&> loadFailed, displayFailed;
    engine::Signal<const AdReward&> rewarded;
};

/// The one banner. A banner shows as soon as it has loaded, unless it has been hidden. Its events arrive as
/// those of a FullScreenAd.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    /// May be called from any thread.
    virtual void Load(BannerSize size, BannerEdge edge) = 0;
    virtual void Display() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    engine::Signal<> loaded, clicked, screenPresented, screenDismissed, leftApplication;
    engine::Signal<const AdError&> loadFailed;
};

/// The advertising mediation client.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void ValidateIntegration() = 0;
    virtual void SetOptions(const MediationOptions& options) = 0;
    /// When on, the events of the units, the banner and the client itself arrive through the main thread's
    /// queue, in a later frame. When off, as they come, which may be on another thread.
    virtual void SetEventsOnMainThread(bool onMainThread) = 0;
    /// Raises `initialised` on success. Loads asked for earlier wait until then.
    virtual void Initialise(std::string_view appKey, const std::vector<AdFormat>& formats) = 0;

    /// The client owns its units; the same id gives the same unit.
    virtual FullScreenAd& Unit(AdFormat format, std::string_view unitId) = 0;
    virtual BannerAd& Banner() = 0;

    /// Lets a header bid compete in the next load of that format. May be called from any thread.
    virtual void SetBid(AdFormat format, std::string_view slotId, std::string_view response) = 0;
    /// The listener may be called on any thread.
    virtual void SetImpressionListener(std::function<void(const ImpressionData&)> listener) = 0;

    virtual void SetSegment(std::string_view name) = 0;
    virtual void SetConsent(bool given) = 0;
    virtual void NotifyPause(bool paused) = 0;

    engine::Signal<> initialised;
    engine::Signal<const std::string&> segmentReceived;
};

}  // namespace platform

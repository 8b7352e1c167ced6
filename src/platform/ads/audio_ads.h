#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "platform/ads/ad_mediation.h"

namespace engine {
class Node;
}

namespace platform {

enum class AudioCloseReason {
    Completed,
    Expired,
    UserClosed,
    VolumeChanged,
    UserCancelled,
    RemovedByApp,
    Other
};

struct AudioImpression {
    std::string sessionId;
    std::string placementType;
    std::string placementId;
    std::string country;
    double payableAmount = 0;  // US dollars
    std::string transactionId;
    std::string customTag;
};

/// The client of audio ads: a small icon that plays an ad while the game goes on. Events arrive on the main
/// thread.
class AudioAds {
public:
    virtual ~AudioAds() = default;

    virtual void Initialise(std::string_view appKey,
                            std::function<void(const std::optional<AdError>&)> finished) = 0;
    virtual void CreateIcon(std::string_view placementId, int size) = 0;
    virtual bool IsAdAvailable() const = 0;
    virtual void ShowIcon(engine::Node& anchor) = 0;
    virtual void RemoveAd() = 0;
    virtual void NotifyPause(bool isPaused) = 0;

    engine::Signal<bool> availabilityChanged;
    engine::Signal<> shown, clicked, muted, rewardedPopupAppeared;
    engine::Signal<const std::string& /*reason*/, const std::string& /*description*/> showFailed;
    engine::Signal<AudioCloseReason> closed, rewardedPopupClosed;
    engine::Signal<const std::string& /*reason*/> paused, resumed;
    engine::Signal<float /*amount*/> rewarded;
    engine::Signal<const AudioImpression&> impression;
};

}  // namespace platform

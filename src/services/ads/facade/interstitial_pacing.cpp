/*
 * Keeps two wall-clock deadlines, one for the next interstitial and one for the first delay, and
 * logs the time left whenever one is checked.
 */
#include "services/ads/facade/interstitial_pacing.h"

#include "core/time/time_utils.h"
#include "services/ads/ads_log.h"

namespace Sorbel {
namespace {

bool HasPassed(double deadline, std::string_view label) {
    const double left = deadline - TimeUtils::GetCurrentUnixTimestamp();
    LogVerbose("[ads]: {0}={1}Time left={2}", label, left < 0, std::max(left, 0.0));
    return left < 0;
}

}  // namespace

void InterstitialPacing::SetFirstDelay(float seconds) {
    _lastInterstitialTime = _interstitialFirstDelayTime = TimeUtils::GetCurrentUnixTimestamp() + seconds;
}

void InterstitialPacing::HoldFor(float seconds) {
    // With the clock at 1000 and a deadline of 1030, a hold of 10 keeps 1030, while a hold of 60
    // moves it to 1060.
    _lastInterstitialTime = std::max(_lastInterstitialTime, TimeUtils::GetCurrentUnixTimestamp() + seconds);
}

bool InterstitialPacing::CheckInterstitialTime() const {
    return HasPassed(_lastInterstitialTime, "IsPass");
}

bool InterstitialPacing::IsPassTimeFirstDelay() const {
    return HasPassed(_interstitialFirstDelayTime, "IsPass First delay");
}

}  // namespace Sorbel

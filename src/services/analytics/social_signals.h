#pragma once

#include <string_view>

/// Application events for the social network. Each fires at most once per installation, and only within some
/// hours of the first start.
namespace SocialSignals {

void TrackInitiatedCheckout(std::string_view triggeringEvent);
/// Fires when the lifetime ad revenue has reached the remote threshold.
void TrackUnlockedAchievement(double lifetimeRevenue);

}  // namespace SocialSignals

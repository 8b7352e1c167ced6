#pragma once

#include "core/events/input_blocker.h"
#include "data/records/user_profile_data.h"
#include "services/ads/audio/odeeo_ads.h"

/// What nearly every step of the game flow needs.
namespace flow {

inline Kavrin::UserProfileData& Profile() {
    return Kavrin::UserProfileData::Ins();
}

inline void HideAudioAd() {
    if (const OdeeoAds* ads = OdeeoAds::Instance()) ads->HideAd();
}

/// A streak counter holds this for good once its achievement has been earned.
inline constexpr int STREAK_EARNED = -1;

inline void BreakStreak(int& streak) {
    if (streak != STREAK_EARNED) streak = 0;
}

/// No streak of the classic game outlasts it.
inline void BreakClassicStreaks() {
    BreakStreak(Profile().ConsecutiveStagesWin);
    BreakStreak(Profile().ConsecutiveStagesWinWithoutHint);
    BreakStreak(Profile().ConsecutiveDiagonalPairs);
}

}  // namespace flow

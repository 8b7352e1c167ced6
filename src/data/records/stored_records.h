#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"

/// The records that the game keeps in the store, by their classes. What is done to all of them goes through
/// this list, so that a record added here is not missed there.
using StoredRecords = std::tuple<Kavrin::UserProfileData, Kavrin::JourneyProfileData,
                                 Kavrin::SpecialEventProfiler, Kavrin::ThemeProfileData, DailyChallengeSave>;

/// The names that they are stored under, in that order.
inline std::vector<std::string_view> StoredRecordNames() {
    return std::apply([](const auto&... records) { return std::vector<std::string_view>{records.Name()...}; },
                      StoredRecords());
}

#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"

class RecordFields;

/// All the badges won in one journey or special event.
struct AwardsInfo {
    static constexpr int SPECIAL_EVENT_INDEX = -1;

    engine::DateTime acquiredTime{};  // of the first badge
    int journeyIndex = 0;             // SPECIAL_EVENT_INDEX for an event
    int numberOfBadges = 0;
    std::optional<std::string> SpecialEventId{};  // empty for a journey; missing in older profiles

    std::string EventId() const { return SpecialEventId.value_or(""); }
    std::string ToString() const;
    void ListFields(RecordFields& field);
};

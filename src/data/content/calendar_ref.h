#pragma once

#include <vector>

#include "engine/assets/picture.h"
#include "engine/base/color.h"
#include "engine/base/date_time.h"

namespace engine {
class Fields;
}

/// One month's trophy, lit and dark.
struct TrophyData {
    engine::Picture TrophyOnImg;
    engine::Picture TrophyOffImg;

    void Describe(engine::Fields& fields);
};

/// The trophies of a year, January first.
struct TrophyCollectionData {
    int year = 0;
    std::vector<TrophyData> MonthData = std::vector<TrophyData>(12);

    /// Null for a month outside the list.
    const TrophyData* GetData(int month) const;
    void Describe(engine::Fields& fields);
};

/// The settings of the daily-challenge calendar.
struct CalendarRef {
    static const CalendarRef& Ins();

    engine::Color NumberColorNormal;
    engine::Color NumberColorSelected;
    engine::Color NumberColorDisabled;
    engine::Picture TrophyShelfComplete;
    engine::Picture TrophyShelfDisable;
    /// The calendar does not page to before this month.
    engine::DateTime dateStartDailyChallenge;
    std::vector<TrophyCollectionData> YearlyTrophyCollections;

    /// Empty when there is no such trophy.
    engine::Picture GetTrophyImage(int year, int month, bool isOn) const;
    void Describe(engine::Fields& fields);
};

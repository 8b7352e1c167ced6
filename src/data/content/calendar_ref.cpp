/*
 * Provides the calendar's settings and resolves a year and month to a trophy picture. Ins finds or
 * loads the shared object; GetTrophyImage then picks a year's collection, a month within it, and
 * the lit or dark picture.
 */
#include "data/content/calendar_ref.h"

#include "core/log/game_log.h"
#include "engine/assets/fields.h"
#include "engine/base/globals.h"
#include "engine/base/random.h"

namespace {

/// Later years have no collection of their own: they take turns with the first two.
constexpr int LAST_YEAR_WITH_OWN_COLLECTION = 2025;

const TrophyCollectionData& CollectionOf(const std::vector<TrophyCollectionData>& collections, int year) {
    const int count = static_cast<int>(collections.size());
    // Goes by position, not by the year field: 2026 takes entry 0 and 2027 entry 1. The second
    // modulo keeps the index in range when there is a single entry. The list must not be empty,
    // which GetTrophyImage checks first.
    if (year > LAST_YEAR_WITH_OWN_COLLECTION) return collections[year % 2 % count];
    const auto own = std::ranges::find(collections, year, &TrophyCollectionData::year);
    // A year without a match gets a random collection, drawn anew at each call.
    return own != collections.end() ? *own : collections[engine::Global<engine::Random>().Range(0, count)];
}

}  // namespace

void TrophyData::Describe(engine::Fields& fields) {
    fields("TrophyOnImg", TrophyOnImg)("TrophyOffImg", TrophyOffImg);
}

const TrophyData* TrophyCollectionData::GetData(int month) const {
    // Months count from 1, so 12 reads index 11, while 0 gives null.
    return month >= 1 && month <= std::ssize(MonthData) ? &MonthData[month - 1] : nullptr;
}

void TrophyCollectionData::Describe(engine::Fields& fields) {
    fields("year", year)("MonthData", MonthData);
}

const CalendarRef& CalendarRef::Ins() {
    if (const auto* loaded = engine::FindService<CalendarRef>()) return *loaded;
    auto asset = engine::LoadAsset<CalendarRef>("GameAssets/CalendarRef");
    // A failed load provides a default object, so callers get a reference either way.
    return engine::Provide(asset ? std::move(asset) : std::make_shared<CalendarRef>());
}

engine::Picture CalendarRef::GetTrophyImage(int year, int month, bool isOn) const {
    if (YearlyTrophyCollections.empty()) {
        GameLog::LogE(engine::Format("Trophy Data [{0}/{1}] not exist!!!", year, month));
        return {};
    }
    const TrophyData* trophy = CollectionOf(YearlyTrophyCollections, year).GetData(month);
    if (!trophy) return {};
    return isOn ? trophy->TrophyOnImg : trophy->TrophyOffImg;
}

void CalendarRef::Describe(engine::Fields& fields) {
    fields("NumberColorNormal", NumberColorNormal)("NumberColorSelected", NumberColorSelected);
    fields("NumberColorDisabled", NumberColorDisabled)("YearlyTrophyCollections", YearlyTrophyCollections);
    fields("TrophyShelfComplete", TrophyShelfComplete)("TrophyShelfDisable", TrophyShelfDisable);

    // The date travels as text that starts out as the current value, so a missing field leaves the
    // date as it was. Text that does not parse does the same through value_or.
    std::string start = dateStartDailyChallenge.ToString();
    fields("dateStartDailyChallenge", start);
    dateStartDailyChallenge = engine::DateTime::Parse(start).value_or(dateStartDailyChallenge);
}

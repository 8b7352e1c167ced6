/*
 * Turns the event's date texts into times and compares them with the current time. The fields are
 * filled first and CheckDate must run after that, since the parsed dates and the success flag are
 * not among the listed fields. The date queries other than GetTimeRemain test that flag before
 * they use the dates.
 */
#include "data/config/special_event.h"

#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/records/user_profile_data.h"
#include "data/store/record_fields.h"
#include "engine/base/log.h"

namespace Kavrin {
namespace {

constexpr double COMING_SOON_DAYS = 15;

std::optional<engine::DateTime> ParseDate(std::string_view text) {
    constexpr std::string_view PATTERN = "dd/MM/yyyy HH:mm:ss";
    if (text.size() != PATTERN.size() || text[2] != '/' || text[5] != '/' || text[10] != ' ')
        return std::nullopt;
    // Reorders to year-month-day: "05/03/2024 18:30:00" becomes "2024-03-05 18:30:00". The last
    // piece begins with the space, so the format adds none. The length check above keeps these
    // positions inside the text.
    return engine::DateTime::Parse(engine::Format("{0}-{1}-{2}{3}", text.substr(6, 4), text.substr(3, 2),
                                                  text.substr(0, 2), text.substr(10)));
}

}  // namespace

std::string SpecialEvent::FormatDate(engine::DateTime time) {
    return engine::Format("{0:D2}/{1:D2}/{2:D4} {3:D2}:{4:D2}:{5:D2}", time.Day(), time.Month(), time.Year(),
                          time.Hour(), time.Minute(), time.Second());
}

void SpecialEvent::CheckDate() {
    const auto start = ParseDate(StartDate);
    if (!start) return GameLog::LogI("[event] Datetime Start is not valid:" + StartDate);
    _startDate = *start;
    const auto end = ParseDate(EndDate);
    if (!end) return GameLog::LogI("[event] Datetime End is not valid:" + EndDate);
    _endDate = *end;
    // Set last, so on a fresh object a bad date at either end leaves the event invalid.
    _isDateTimeConvertSuccess = true;
}

bool SpecialEvent::IsEventValid() const {
    return !EventID.empty() && !StartDate.empty() && !EndDate.empty() && Enabled && _isDateTimeConvertSuccess;
}

bool SpecialEvent::IsForceDisable() const {
    const auto& profile = UserProfileData::Ins();
    return !IsEventValid() || !(profile.IsJourneyUnlocked() || profile.isUnlockJourney);
}

bool SpecialEvent::IsInDateEvent() const {
    // Read once, so both comparisons use the same moment. Both bounds are exclusive.
    const engine::DateTime now = TimeUtils::GetCurrentTime();
    return _isDateTimeConvertSuccess && _startDate < now && now < _endDate;
}

bool SpecialEvent::IsBeforeStart() const {
    return _isDateTimeConvertSuccess && TimeUtils::GetCurrentTime() < _startDate;
}

bool SpecialEvent::IsInDateComingSoonEvent(engine::TimeSpan& dayLeft) const {
    dayLeft = _isDateTimeConvertSuccess ? _startDate - TimeUtils::GetCurrentTime() : engine::TimeSpan();
    // The zero span used when the dates were not read fails the first test. A start exactly 15
    // days away passes, 15.5 days does not.
    return dayLeft.ticks > 0 && dayLeft.TotalDays() <= COMING_SOON_DAYS;
}

engine::TimeSpan SpecialEvent::GetTimeRemain() {
    if (_endDate < TimeUtils::GetCurrentTime()) {
        engine::LogInfo(engine::Format("[@Jorn]: {0}", "re-checking event date"));
        // Reads the texts again, so an EndDate changed since the last check takes effect here.
        // This is why the method is not const.
        CheckDate();
    }
    const engine::TimeSpan remaining = _endDate - TimeUtils::GetCurrentTime();
    engine::LogInfo(engine::Format("[@Jorn EVENT]: remaining time = {0}", remaining.TotalSeconds()));
    return remaining;
}

void SpecialEvent::ListFields(RecordFields& field) {
    field("EventID", EventID);
    field("StartDate", StartDate);
    field("EndDate", EndDate);
    field("Enabled", Enabled);
}

}  // namespace Kavrin

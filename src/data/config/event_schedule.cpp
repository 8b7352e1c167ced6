/*
 * Builds a special event announcement from the bundled event list and returns it as JSON under the
 * remote key. The dates hang on a first-run day kept in the preferences, so the schedule stays put
 * from one run to the next.
 */
#include "data/config/event_schedule.h"

#include "core/time/time_utils.h"
#include "data/config/remote_defines.h"
#include "data/content/game_defines_data.h"
#include "data/store/record_fields.h"
#include "engine/base/globals.h"
#include "platform/preferences.h"

namespace Kavrin::EventSchedule {
namespace {

constexpr std::string_view FIRST_RUN_KEY = "first_run_day";
constexpr int DAYS_BEFORE_FIRST = 1;
constexpr int DAYS_OPEN = 14;
constexpr int DAYS_BETWEEN = 14;

engine::DateTime FirstRun() {
    auto& preferences = engine::Service<platform::Preferences>();
    // A stored day that parses is used as it is; a missing or unreadable one is replaced by today
    // and saved.
    if (const auto noted = engine::DateTime::Parse(preferences.GetString(FIRST_RUN_KEY))) return *noted;
    const engine::DateTime today = TimeUtils::GetCurrentTime().Date();
    preferences.SetString(FIRST_RUN_KEY, today.ToString());
    return today;
}

}  // namespace

// With a first run on 1 March, the first event spans 2 to 16 March and the second 30 March to 13
// April. The end is exclusive: at the start of 16 March the second is already announced. An empty
// list returns a default SpecialEvent.
SpecialEvent Announce(const std::vector<std::string>& eventIds, engine::DateTime firstRun,
                      engine::DateTime now) {
    SpecialEvent event;
    engine::DateTime start = firstRun.Date().AddDays(DAYS_BEFORE_FIRST);
    for (const std::string& id : eventIds) {
        const engine::DateTime end = start.AddDays(DAYS_OPEN);
        event.EventID = id;
        event.StartDate = SpecialEvent::FormatDate(start);
        event.EndDate = SpecialEvent::FormatDate(end);
        event.Enabled = true;
        // Tested after the fields are filled, so the last event remains when all have ended.
        if (now < end) break;
        start = end.AddDays(DAYS_BETWEEN);
    }
    return event;
}

std::map<std::string, std::string, std::less<>> BundledRemoteValues() {
    std::vector<std::string> ids;
    for (const SpecialEventData& event : GameDefinesData::Ins()._specialEventAssets.ListSpecialEventData) {
        ids.push_back(event.EventID);
    }
    SpecialEvent event = Announce(ids, FirstRun(), TimeUtils::GetCurrentTime());
    return {{std::string(RemoteDefines::SPECIAL_EVENT), RecordFields::ToJson(event)}};
}

}  // namespace Kavrin::EventSchedule

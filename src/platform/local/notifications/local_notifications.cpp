/*
 * Keeps pending notifications in a list sorted by time and writes the list to the preference store
 * whenever it changes. The constructor reads it back, and the first Initialise starts a routine
 * that calls DeliverDue at intervals. DeliverDue takes out what is due, stores the rest and then
 * reports each one as delivered or expired. The searches in Schedule and DeliverDue rely on the
 * sorted order, so any new way of adding entries must keep it.
 */
#include "platform/local/notifications/local_notifications.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/globals.h"
#include "engine/base/trace.h"
#include "platform/local/notifications/notification_toast.h"
#include "platform/preferences.h"
#include "platform/untrusted_json.h"

namespace platform {
namespace {

constexpr std::string_view SCHEDULE_KEY = "local_notifications";
// Long enough for the start-up screen to have gone.
constexpr float FIRST_CHECK_SECONDS = 2;
constexpr float CHECK_SECONDS = 1;

void Trace(std::string_view what, const Notification& notification) {
    engine::AddTrace("notification", what,
                     {{"channel", notification.group},
                      {"title", notification.title},
                      {"body", notification.body},
                      {"time", notification.deliveryTime.ToString()}});
}

// A damaged text gives an empty schedule.
std::vector<Notification> ReadSchedule(std::string_view text) {
    std::vector<Notification> schedule;
    try {
        for (const auto& entry : ParseUntrustedJson(text).value_or(nlohmann::json::array())) {
            const auto time = engine::DateTime::Parse(entry.at("time").get<std::string>());
            // An unreadable time costs only its own entry, whereas a missing or mistyped field
            // throws and drops the whole schedule, entries already read included.
            if (!time) continue;
            Notification& notification = schedule.emplace_back();
            notification.deliveryTime = *time;
            entry.at("title").get_to(notification.title);
            entry.at("body").get_to(notification.body);
            entry.at("channel").get_to(notification.group);
        }
    } catch (const nlohmann::json::exception&) {
        return {};
    }
    std::ranges::stable_sort(schedule, {}, &Notification::deliveryTime);
    return schedule;
}

}  // namespace

LocalNotifications::LocalNotifications(Preferences& store)
    : _store(store), _schedule(ReadSchedule(store.GetString(SCHEDULE_KEY))) {}

void LocalNotifications::Initialise(const std::vector<NotificationChannel>& channels) {
    _channels = channels;
    // A later call replaces the channels but does not start a second watcher.
    if (!std::exchange(_initialised, true)) engine::StartRoutine(*this, WatchScheduleIE());
}

void LocalNotifications::Schedule(const Notification& notification) {
    Trace("scheduled", notification);
    // The place is after entries of the same time, so equal times keep the order in which they
    // were scheduled.
    const auto place =
        std::ranges::upper_bound(_schedule, notification.deliveryTime, {}, &Notification::deliveryTime);
    _schedule.insert(place, notification);
    Store();
}

void LocalNotifications::CancelAll() {
    // Traced before the list is cleared, or the count would be zero.
    engine::AddTrace("notification", "cancelled", {{"count", static_cast<int64_t>(_schedule.size())}});
    _schedule.clear();
    Store();
}

engine::Routine LocalNotifications::WatchScheduleIE() {
    co_await engine::WaitUnscaledSeconds(FIRST_CHECK_SECONDS);
    while (true) {
        DeliverDue();
        co_await engine::WaitUnscaledSeconds(CHECK_SECONDS);
    }
}

void LocalNotifications::DeliverDue() {
    // The first entry later than now, so one due exactly now is included. With times 10, 20 and 30
    // and the clock at 20, the entries 10 and 20 are due: 20 can be delivered and 10 expires.
    const auto end = std::ranges::upper_bound(_schedule, engine::Service<engine::Clock>().Now(), {},
                                              &Notification::deliveryTime);
    // Copied, because the erase below invalidates the range.
    const std::vector<Notification> due(_schedule.begin(), end);
    if (due.empty()) return;
    // Removed and stored before the handlers run, so a handler that schedules or cancels works on
    // a list without the due entries and does not disturb the loop.
    _schedule.erase(_schedule.begin(), end);
    Store();

    for (const Notification& notification : due) {
        const auto channel = std::ranges::find(_channels, notification.group, &NotificationChannel::id);
        // Compares addresses, not contents, so of two identical notifications only the last is
        // delivered. If the last one's channel is unknown it expires too, and no earlier one takes
        // its place.
        const bool delivers = &notification == &due.back() && channel != _channels.end();
        Trace(delivers ? "delivered" : "expired", notification);
        // The channel decides only whether a toast shows; the delivered handler is called either
        // way.
        if (delivers && channel->popsUp) NotificationToast::Show(notification);
        (delivers ? delivered : expired)(notification);
    }
}

void LocalNotifications::Store() const {
    // The field names must match those that ReadSchedule looks up, or the stored schedule reads
    // back as empty.
    nlohmann::json entries = nlohmann::json::array();
    for (const Notification& notification : _schedule) {
        entries.push_back({{"time", notification.deliveryTime.ToString()},
                           {"title", notification.title},
                           {"body", notification.body},
                           {"channel", notification.group}});
    }
    // Invalid UTF-8 in a title or body is written as a replacement character; the default handling
    // would throw.
    _store.SetString(SCHEDULE_KEY, entries.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace platform

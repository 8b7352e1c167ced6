/*
 * Sends analytics through ReadyService, whose null result means that an event is queued and a
 * crash line or exception is dropped. The queue is global state shared by the static methods, and
 * LogEventParams empties it before sending anything new. The revenue methods hand over to
 * AdRevenue, which sends its events back through LogEventParams.
 */
#include "services/analytics/firebase_analytics_controller.h"

#include <cctype>
#include <vector>

#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "services/analytics/ad_revenue.h"
#include "services/startup/firebase_manager.h"

namespace {

// Owns its name as a string, because the caller's view may be gone by the time the event is sent.
struct TrackingEvent {
    std::string EventName;
    platform::EventParameters FireBaseParameters;
};

struct WaitingEvents {
    std::vector<TrackingEvent> ListTrackingEventInQueue;
};

// Null until the service is ready.
platform::Analytics* ReadyService() {
    // Ready takes both an initialised Firebase and a registered analytics service.
    return Sorbel::FirebaseManager::IsInitialised() ? engine::FindService<platform::Analytics>() : nullptr;
}

}  // namespace

void FirebaseAnalyticsController::LogEvent(std::string_view name) {
    LogEventParams(name, {});
}

void FirebaseAnalyticsController::LogEventParams(std::string_view name,
                                                 platform::EventParameters parameters) {
    // Waiting events go first; otherwise the new one would overtake them.
    CheckSendTrackingInQueue();
    if (platform::Analytics* service = ReadyService()) {
        service->LogEvent(name, parameters);
    } else {
        engine::Global<WaitingEvents>().ListTrackingEventInQueue.push_back(
            {std::string(name), std::move(parameters)});
    }
}

void FirebaseAnalyticsController::CheckSendTrackingInQueue() {
    platform::Analytics* service = ReadyService();
    if (!service) return;
    std::vector<TrackingEvent>& queue = engine::Global<WaitingEvents>().ListTrackingEventInQueue;
    for (const TrackingEvent& event : queue) service->LogEvent(event.EventName, event.FireBaseParameters);
    queue.clear();
}

void FirebaseAnalyticsController::SetUserProperty(std::string_view name, std::string_view value) {
    // Doesn't ask whether Firebase is initialised, only whether the service exists. Without a
    // service the property is dropped, not queued.
    if (auto* service = engine::FindService<platform::Analytics>()) service->SetUserProperty(name, value);
}

void FirebaseAnalyticsController::LogCrashEvent(std::string_view text) {
    if (platform::Analytics* service = ReadyService()) service->AppendCrashLog(text);
}

void FirebaseAnalyticsController::LogException(const std::exception& exception) {
    if (platform::Analytics* service = ReadyService()) service->RecordException(exception.what());
}

void FirebaseAnalyticsController::ImpressionSuccessEvent(const platform::ImpressionData* impression) {
    if (!impression) return;
    try {
        // Steps finished before an exception stay done; the lifetime total, for example, may
        // already include this impression.
        AdRevenue::ReportMediated(*impression);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // A report that is lost must not disturb the game.
    }
}

void FirebaseAnalyticsController::IncreaseLTRevenue(double value) {
    AdRevenue::AddToLifetime(value);
}

double FirebaseAnalyticsController::GetLTRevenue() {
    return AdRevenue::Lifetime();
}

std::string FirebaseAnalyticsController::FormatParameter(std::string_view text) {
    std::string result;
    bool afterLowerCase = false;
    // The character type must be unsigned, since the <cctype> functions are undefined for negative
    // values other than EOF. An underscore goes in only where a capital directly follows a
    // lower-case letter: "adURL" becomes "ad_url", but "Level2Up" becomes "level2up".
    for (const unsigned char letter : text) {
        if (afterLowerCase && std::isupper(letter)) result += '_';
        afterLowerCase = std::islower(letter);
        result += static_cast<char>(std::tolower(letter));
    }
    return result;
}

// Sends directly to the service, so when it isn't ready the event is logged as an error instead of
// waiting in the queue.
void FirebaseAnalyticsController::ReportExampleEvent(int number, std::string_view text) {
    if (platform::Analytics* service = ReadyService()) {
        service->LogEvent("example_event_name",
                          {{"example_parater1_name", number}, {"example_parater2_name", text}});
    } else {
        engine::LogError("FirebaseManager.IsInitialised == false. Event not send.");
    }
}

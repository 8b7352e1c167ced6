/*
 * Finds the attribution token for an event name in a configuration asset. The Android and iOS
 * getters share FindToken and differ only in the member pointer they pass, which selects the token
 * field.
 */
#include "services/analytics/adjust_event_map_so.h"

#include "core/log/game_log.h"
#include "core/singletons/singleton_script_object.h"

namespace {

std::string FindToken(const std::vector<AdjustEventData>& entries, std::string_view eventName,
                      std::string AdjustEventData::*token) {
    // The match is exact, including case, and when a name is listed twice the first entry wins. An
    // entry whose token field is empty counts as found and still returns an empty string.
    const auto entry = std::ranges::find(entries, eventName, &AdjustEventData::eventName);
    if (entry == entries.end()) {
        GameLog::LogC(engine::Format("[@Jorn - Adjust]: Can't find token for event name = {0}", eventName));
        return "";
    }
    GameLog::LogC(engine::Format("[@Jorn - Adjust]: Found token for event name = {0}", eventName));
    return *entry.*token;
}

}  // namespace

void AdjustEventData::Describe(engine::Fields& fields) {
    fields("eventName", eventName)("androidToken", androidToken)("iosToken", iosToken);
}

const AdjustEventMapSO& AdjustEventMapSO::Ins() {
    // Stands in when the asset can't be found, so callers get a valid reference and each lookup
    // ends in an empty token.
    static const AdjustEventMapSO EMPTY;
    const AdjustEventMapSO* asset = Kavrin::SingletonScriptObject<AdjustEventMapSO>::Ins();
    return asset ? *asset : EMPTY;
}

std::string AdjustEventMapSO::GetAndroidToken(std::string_view eventName) const {
    return FindToken(eventData, eventName, &AdjustEventData::androidToken);
}

std::string AdjustEventMapSO::GetIOSToken(std::string_view eventName) const {
    return FindToken(eventData, eventName, &AdjustEventData::iosToken);
}

void AdjustEventMapSO::Describe(engine::Fields& fields) {
    fields("eventData", eventData);
}

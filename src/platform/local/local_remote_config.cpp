/*
 * Moves configuration values through two stages, all of them kept as text. Fetch gathers the
 * layers into _fetched, which the getters do not read; Activate moves that set into _active and
 * stores it, and the constructor loads it again at the next start. GetString looks in _active and
 * then in _defaults, and GetLong and GetBool parse what it returns. A fetch therefore changes
 * nothing for readers until Activate is called.
 */
#include "platform/local/local_remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/untrusted_json.h"

namespace platform {
namespace {

using engine::Service;
using Values = LocalRemoteConfig::Values;

constexpr std::string_view ACTIVE_KEY = "remote_config_active";
constexpr std::string_view SERVED_KEY = "remote_config_served";
// Short enough for the values to be in place before the splash ends.
constexpr double TIMEOUT_SECONDS = 3;

// Every value in its text form: a string as it is, anything else as JSON.
std::optional<Values> ParseValues(std::string_view text) {
    const auto document = ParseUntrustedJson<nlohmann::ordered_json>(text);
    if (!document || !document->is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : document->items()) {
        // A null makes no entry, so in an overlay it leaves the earlier layer's value standing.
        // {"a": "5", "b": 5, "c": null} gives the text 5 for both a and b, and no c.
        if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

// Keys in the text replace those in `values` and the others stay. False means that the text was
// not a JSON object, and `values` is then unchanged.
bool Overlay(Values& values, std::string_view text) {
    const auto overlay = ParseValues(text);
    for (const auto& [key, value] : overlay.value_or(Values())) values[key] = value;
    return overlay.has_value();
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::function<Values()> bundled) : _bundled(std::move(bundled)) {
    // When the stored text does not parse, _active stays empty and the getters answer from the
    // defaults.
    Overlay(_active, Service<Preferences>().GetString(ACTIVE_KEY));
}

void LocalRemoteConfig::SetDefaults(const Defaults& defaults, std::function<void()> onComplete) {
    _defaults.clear();
    for (const auto& [key, value] : defaults) {
        // Turned into text like the other layers, so that the getters can parse every value in the
        // same way.
        _defaults[key] = std::visit([](const auto& each) { return fmt::to_string(each); }, value);
    }
    onComplete();
}

void LocalRemoteConfig::Fetch(std::function<void(TaskOutcome)> onComplete) {
    const std::string address = Service<Settings>().GetString("remote_config_url");
    if (address.empty()) {
        // Without an address there is no served layer: an answer stored earlier is left out,
        // unlike after a failed request.
        Gather({});
        return onComplete(TaskOutcome::Completed);
    }
    Service<Http>().Send(
        {.url = address, .timeoutSeconds = TIMEOUT_SECONDS},
        engine::Guarded(*this, [this, onComplete = std::move(onComplete)](const HttpResponse& response) {
            auto& preferences = Service<Preferences>();
            // The body is parsed before it is stored, so a successful response with an unusable
            // body cannot replace the last good answer.
            if (response.Ok() && ParseValues(response.body)) {
                preferences.SetString(SERVED_KEY, response.body);
            } else {
                engine::LogWarning("The remote configuration gave no usable answer; keeping its last one. " +
                                   response.error);
            }
            // Read back from the store, so that a new answer and the kept one take the same path.
            Gather(preferences.GetString(SERVED_KEY));
            onComplete(TaskOutcome::Completed);
        }));
}

void LocalRemoteConfig::Gather(std::string_view served) {
    Values values = _bundled();
    Overlay(values, served);
    const auto file = Service<Folders>().persistent / "remote.json";
    // A missing file is passed over in silence; only one that was read and is not an object is
    // logged.
    if (const auto text = ReadFile(file); text && !Overlay(values, *text)) {
        engine::LogError(fmt::format("{} is not a JSON object and is ignored", file.string()));
    }
    // A second fetch before Activate replaces this set and does not merge with it.
    _fetched = std::move(values);
    _info = {.status = FetchStatus::Success, .fetchTime = Service<engine::Clock>().Now()};
}

void LocalRemoteConfig::Activate(std::function<void()> onComplete) {
    if (_fetched) {
        // The whole set is replaced, so a key that the new one lacks falls back to its default.
        // Emptying _fetched makes a repeated Activate skip the store and only call back.
        _active = *std::exchange(_fetched, std::nullopt);
        Service<Preferences>().SetString(ACTIVE_KEY, nlohmann::json(_active).dump());
        Service<Preferences>().Save();
    }
    onComplete();
}

std::optional<std::int64_t> LocalRemoteConfig::GetLong(std::string_view key) const {
    const std::string text = GetString(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12" gives 12, while "12x", "1.5", an empty text and a
    // number too large for 64 bits give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> LocalRemoteConfig::GetBool(std::string_view key) const {
    std::string text = GetString(key);
    // The character is taken as unsigned because std::tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    // Being present is what counts: an active value that is an empty string still hides the
    // default.
    for (const Values* values : {&_active, &_defaults}) {
        if (const auto entry = values->find(key); entry != values->end()) return entry->second;
    }
    return {};
}

}  // namespace platform

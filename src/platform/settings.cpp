/*
 * Merges the override file into the bundled settings once, at loading, and answers typed lookups
 * from the result. Load reads both files through ReadObject and lets Overlay change the bundled
 * values in place; from then on the tree is constant. The getters go through Find, and answer the
 * fallback when a setting is missing or of another type.
 */
#include "platform/settings.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/untrusted_json.h"

namespace platform {
namespace {

using nlohmann::json;

std::optional<json> ReadObject(const std::filesystem::path& file, std::string& problem) {
    const auto text = ReadFile(file);
    if (!text) {
        problem = "cannot be read";
        return std::nullopt;
    }
    auto values = ParseUntrustedJson(*text, &problem);
    // Text that does not parse has filled `problem` already; this is for valid JSON of another
    // kind, such as [1].
    if (values && !values->is_object()) problem = "not a JSON object";
    return values && values->is_object() ? std::move(values) : std::nullopt;
}

// Only the member that does not fit keeps its bundled value. A line names it, never what it holds.
void Overlay(json& values, const json& overrides, const std::filesystem::path& file,
             const std::string& path) {
    for (const auto& [key, value] : overrides.items()) {
        json& current = values[key];
        // A key that the bundled values lack has just been added as null, and takes an override of
        // any type. All numbers share one type name, so 2.5 may replace 3, but null cannot replace
        // a string.
        if (!current.is_null() && std::string_view(current.type_name()) != value.type_name()) {
            engine::LogError(fmt::format("{}: \"{}{}\" must be of type {}; the bundled value is used",
                                         file.string(), path, key, current.type_name()));
        } else if (current.is_object()) {
            Overlay(current, value, file, path + key + "/");
        } else {
            current = value;
        }
    }
}

}  // namespace

// Copies of a Settings share this tree, so a pointer from Find lasts as long as any of them.
Settings::Settings(json values) : _values(std::make_shared<const json>(std::move(values))) {}

Settings Settings::Load(const std::filesystem::path& bundled, const std::filesystem::path& overrides) {
    std::string problem;
    auto values = ReadObject(bundled, problem);
    if (!values) {
        throw std::runtime_error(
            fmt::format("The game cannot use its own settings in {} ({}). Install the game again, and start "
                        "the game again.",
                        bundled.string(), problem));
    }
    if (std::error_code error; !std::filesystem::exists(overrides, error))
        return Settings(std::move(*values));
    if (const auto own = ReadObject(overrides, problem)) {
        Overlay(*values, *own, overrides, "");
    } else {
        engine::LogError(fmt::format("{}: {}; the bundled settings are used", overrides.string(), problem));
    }
    return Settings(std::move(*values));
}

const json* Settings::Find(std::string_view key) const {
    const json* current = _values.get();
    while (true) {
        // In "achievements/farmer" the slash is at 12: the first round finds "achievements" and
        // drops 13 characters, the second finds "farmer" and returns it.
        const auto slash = key.find('/');
        const auto member = current->find(key.substr(0, slash));
        // Searching a value that is not an object also gives end(), so a path that leads through a
        // string finds nothing.
        if (member == current->end()) return nullptr;
        current = &*member;
        if (slash == std::string_view::npos) return current;
        key.remove_prefix(slash + 1);
    }
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const json* value = Find(key);
    // A value written as 2.0 is not an integer and gives the fallback; GetDouble takes 2 as well
    // as 2.0.
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    const json* value = Find(key);
    return value && value->is_number() ? value->get<double>() : fallback;
}

}  // namespace platform

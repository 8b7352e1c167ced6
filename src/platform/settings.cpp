#include "platform/settings.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/untrusted_json.h"

namespace platform {
namespace {

using nlohmann::json;

json ReadObject(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
    std::string problem;
    auto values = ParseUntrustedJson(*text, &problem);
    if (!values) throw std::runtime_error(fmt::format("{}: {}", file.string(), problem));
    if (!values->is_object())
        throw std::runtime_error(fmt::format("{}: expected a JSON object", file.string()));
    return std::move(*values);
}

void Overlay(json& values, const json& overrides, const std::filesystem::path& file) {
    for (const auto& [key, value] : overrides.items()) {
        json& current = values[key];
        if (!current.is_null() && std::string_view(current.type_name()) != value.type_name()) {
            throw std::runtime_error(
                fmt::format("{}: \"{}\" must be of type {}", file.string(), key, current.type_name()));
        }
        if (current.is_object()) {
            Overlay(current, value, file);
        } else {
            current = value;
        }
    }
}

}  // namespace

Settings::Settings(json values) : _values(std::make_shared<const json>(std::move(values))) {}

Settings Settings::Load(const std::filesystem::path& bundled, const std::filesystem::path& overrides) {
    json values = ReadObject(bundled);
    if (std::error_code error; std::filesystem::exists(overrides, error)) {
        Overlay(values, ReadObject(overrides), overrides);
    }
    return Settings(std::move(values));
}

const json* Settings::Find(std::string_view key) const {
    const json* current = _values.get();
    while (true) {
        const auto slash = key.find('/');
        const auto member = current->find(key.substr(0, slash));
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
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    const json* value = Find(key);
    return value && value->is_number() ? value->get<double>() : fallback;
}

}  // namespace platform

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// Addresses, keys and ids: the data folder's settings.json over the bundled one. A key is a member's
/// name, or a path such as "achievements/farmer" into nested objects.
class Settings {
public:
    explicit Settings(nlohmann::json values);

    /// `overrides` need not exist. When it cannot be read as a JSON object, or gives a bundled setting a
    /// value of another type, an error line names the file and the member, and the bundled value stands.
    /// Throws std::runtime_error, naming the file, when the bundled one is not a JSON object.
    static Settings Load(const std::filesystem::path& bundled, const std::filesystem::path& overrides);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0) const;

    /// Null when there is no such setting.
    const nlohmann::json* Find(std::string_view key) const;

private:
    std::shared_ptr<const nlohmann::json> _values;
};

}  // namespace platform

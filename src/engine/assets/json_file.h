#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_source.h"

namespace engine {

/// The parsed file; nothing when it is missing. Throws an AssetError when it is not JSON.
std::optional<nlohmann::ordered_json> ReadJsonFile(const AssetSource& source, const std::string& name);

}  // namespace engine

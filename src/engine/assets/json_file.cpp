#include "engine/assets/json_file.h"

#include "engine/assets/field_value.h"
#include "engine/base/json_depth.h"

namespace engine {

std::optional<nlohmann::ordered_json> ReadJsonFile(const AssetSource& source, const std::string& name) {
    using Json = nlohmann::ordered_json;
    const std::optional<std::string> text = source.Read(name);
    if (!text) return std::nullopt;

    // Packs come from outside, and copying a value recurses as deep as it nests.
    constexpr int DEEPEST = 100;
    if (IsNestedTooDeeply(*text, DEEPEST)) throw AssetError(name + ": nested too deeply");
    try {
        return Json::parse(*text);
    } catch (const Json::exception& error) {
        throw AssetError(name + ": " + error.what());
    }
}

}  // namespace engine

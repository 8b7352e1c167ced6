#pragma once

#include <memory>

#include "engine/assets/field_value.h"
#include "engine/scene/node.h"

namespace engine {

/// The nodes and components of an expanded layout, outside the scene and with every field bound.
/// Throws an AssetError on a wrong key.
std::unique_ptr<Node> ReadNodeTree(const nlohmann::ordered_json& layout, const ReadContext& context);

}  // namespace engine

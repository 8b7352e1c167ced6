/*
 * Sets a layer on a node and, if asked, its whole subtree, and destroys a node's direct children
 * but not the node.
 */
#include "core/utils/game_object_ext.h"

namespace GameObjectExt {

void SetLayer(engine::Node& node, const std::string& layer, bool includeChildren) {
    node.SetLayer(layer);
    if (!includeChildren) return;
    for (engine::Node* child : node.Children()) SetLayer(*child, layer, true);
}

void RemoveAllChildren(engine::Node& node) {
    for (engine::Node* child : node.Children()) child->Destroy();
}

}  // namespace GameObjectExt

/*
 * Fills a node with copies of a tile prefab, one for each cell, and empties it again.
 */
#include "playable/common/border_tiles.h"

#include "core/utils/game_object_ext.h"
#include "engine/layout/binding.h"

namespace PlayableAds {

void BorderTiles::Describe(engine::Fields& fields) {
    fields("_borderPrefab", _borderPrefab)("_size", _size);
}

void BorderTiles::GenerateBorder() {
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            engine::Node* tile = _borderPrefab.Instantiate(&GetNode());
            if (!tile) return;
            // Cell (0, 0) sits on the node's origin; with a size of 2, column 3 of row 1 lands at
            // (6, 2).
            tile->SetLocalPosition(engine::Vec2(column, row) * _size);
            OnTileLaid(_size);
        }
    }
}

void BorderTiles::Clear() {
    GameObjectExt::RemoveAllChildren(*this);
}

}  // namespace PlayableAds

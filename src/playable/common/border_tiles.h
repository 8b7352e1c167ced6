#pragma once

#include "engine/layout/prefab.h"
#include "engine/scene/component.h"

namespace PlayableAds {

/// Lays a field of copies of one tile under its node, row by row from the bottom.
class BorderTiles : public engine::Component {
public:
    void GenerateBorder();
    void Clear();

    void Describe(engine::Fields& fields) override;

protected:
    BorderTiles(int columns, int rows) : _columns(columns), _rows(rows) {}
    virtual void OnTileLaid(float /*size*/) {}

private:
    int _columns;
    int _rows;
    engine::Prefab _borderPrefab;
    float _size = 1;
};

}  // namespace PlayableAds

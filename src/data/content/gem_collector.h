#pragma once

#include <vector>

#include "engine/assets/picture.h"
#include "engine/base/color.h"

namespace engine {
class Fields;
}

/// One set of gems: a picture and two colours per kind. A kind that it lacks has no picture and is black.
class GemCollector {
public:
    engine::Picture Item(int index) const;
    int GemCount() const { return static_cast<int>(_sprites.size()); }
    const std::vector<engine::Picture>& ListGem() const { return _sprites; }
    const engine::Picture& SpriteHighlight() const { return _spriteHighlight; }
    const engine::Picture& SpriteHolder() const { return _spriteHolder; }
    engine::Color GetColorForNumber(int idx) const;
    engine::Color GetColorForAnim(int idx) const;

    void Describe(engine::Fields& fields);

private:
    std::vector<engine::Picture> _sprites;
    std::vector<engine::Color> _colorForTextNumber;
    std::vector<engine::Color> _colorForAnim;
    engine::Picture _spriteHighlight;
    engine::Picture _spriteHolder;
};

#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/scene/node.h"

/// Where the buttons that have an id stood when the latest frame began. A tap presses where a button stands
/// and lets go a frame later, when a button that moves may have left the finger; so a look takes the step
/// that each made in the latest frame as the one it makes next.
class ButtonPlaces {
public:
    /// Before each frame. Nothing has moved while the scene has not changed, so then it keeps what it has.
    void Note();
    /// In screen pixels; none for a button that was not placed before the latest frame.
    engine::Vec2 LastStep(const engine::Node& button) const;

private:
    struct Place {
        engine::Handle<engine::Node> node;
        engine::Vec2 center;
    };

    std::vector<Place> _places;
    uint64_t _revision = 0;
};

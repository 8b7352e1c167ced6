#pragma once

#include <string>
#include <vector>

#include "engine/draw/graphic.h"

namespace engine {

/// A component with all that it takes from the nodes above it.
struct Placed {
    Component* component;
    Affine world;
    Rect rect;
    /// In the world.
    Rect clip;
    float alpha;
    const std::string* layer;
    SortKey sorting;
};

/// One way in which the world reaches the screen.
struct Pass {
    Rect view;
    /// Null where the scene has no camera, and for the system layer.
    const class Camera* camera = nullptr;
    bool system = false;

    bool Shows(const Placed& placed) const;
};

/// The enabled graphics that may show, in the order of drawing.
std::vector<Placed> CollectGraphics(const Node& root);
/// The enabled components that take or stop the pointer, in the same order.
std::vector<Placed> CollectPointerTargets(const Node& root);
/// The on-screen cameras from the lowest up, then the system layer.
std::vector<Pass> ScreenPasses();

}  // namespace engine

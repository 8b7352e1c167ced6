#pragma once

#include <optional>
#include <vector>

#include "engine/draw/scene_walk.h"
#include "engine/input/collider.h"

namespace engine {

/// Answers what a press would reach in the scene as it is when this is made; under an overlay, only the
/// overlay can be reached.
class HitTest {
public:
    struct Hit {
        /// The topmost node that takes or stops the pointer.
        Node* node = nullptr;
        Collider* collider = nullptr;
    };

    HitTest();

    /// `pixel` counts from the bottom left of the screen.
    Hit At(Vec2 pixel) const;
    /// The pixel at the centre of `node`, through the camera that shows it; nothing when none does.
    static std::optional<Vec2> CenterOf(const Node& node);

private:
    std::vector<Placed> _targets;
    std::vector<Pass> _passes;
};

/// The enabled components of that kind on `node`, or else on its nearest ancestor that has any.
template <class Handler>
std::vector<Handle<Component>> HandlersFor(const Node* node);

}  // namespace engine

#pragma once

#include <utility>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/node.h"

namespace engine {
class TweenState;
}

/// The scene as the next frame's tweens will leave it, while this lives: a tap lets go a frame after it
/// presses, and a button that they move must still be under the finger then. Only the tweens of the given
/// nodes' placements, or of a node's above them, are shown ahead, without their callbacks; at the end every
/// node that they moved gets back its placement as it was, exactly. What a callback of the next frame
/// will start is not foreseen.
class FrameAhead {
public:
    explicit FrameAhead(const std::vector<engine::Node*>& nodes);
    ~FrameAhead();
    FrameAhead(const FrameAhead&) = delete;
    FrameAhead& operator=(const FrameAhead&) = delete;

    /// A tween moves one of the nodes in the next frame.
    bool Moves() const { return !_shown.empty(); }

private:
    std::vector<engine::TweenState*> _shown;
    std::vector<std::pair<engine::Handle<engine::Node>, engine::Placement>> _placements;
};

/*
 * Steps the tweens that move the given nodes one frame forward, and undoes it on destruction. The
 * constructor saves each placement before a tween touches it; the destructor relies on these
 * copies.
 */
#include "drive/frame_ahead.h"

#include <algorithm>

#include "engine/base/frame_time.h"
#include "engine/tween/tween_scheduler.h"
#include "engine/tween/tween_state.h"

namespace {

/// Each node once, with the nodes above it.
std::vector<engine::Node*> NodesAndAbove(const std::vector<engine::Node*>& nodes) {
    std::vector<engine::Node*> all;
    for (engine::Node* node : nodes) {
        // Stops at the first node already listed, since everything above that one is listed too.
        // Two buttons under one panel thus add the panel once.
        for (; node && std::ranges::find(all, node) == all.end(); node = node->Parent()) all.push_back(node);
    }
    return all;
}

}  // namespace

FrameAhead::FrameAhead(const std::vector<engine::Node*>& nodes) {
    const std::vector<engine::Node*> placed = NodesAndAbove(nodes);
    const engine::FrameTime& time = engine::Time();
    engine::Global<engine::TweenScheduler>().ForEachScheduled([&](engine::TweenState& tween) {
        // A tween whose target is a node moves its placement; the others, of colours or numbers, move
        // nothing.
        bool moves = false;
        tween.VisitAll([&](const engine::TweenState& part) {
            const auto node = std::ranges::find_if(
                placed, [&](engine::Node* node) { return part.target == engine::Owner(*node); });
            if (node == placed.end()) return;
            moves = true;
            // Several tweens may move one node. Only the first may save its placement, as a later
            // copy would already hold the shifted one.
            const bool kept =
                std::ranges::any_of(_placements, [&](const auto& kept) { return kept.first.Get() == *node; });
            if (!kept) _placements.emplace_back(*node, (*node)->GetPlacement());
        });
        if (!moves) return;
        // Takes the next frame to last as long as the latest: 0.016 seconds at a time scale of 0.5
        // advances a scaled tween by 0.008.
        const double step = tween.unscaled ? time.unscaledDelta : time.unscaledDelta * time.scale;
        if (tween.ShowAhead(step)) _shown.push_back(&tween);
    });
}

FrameAhead::~FrameAhead() {
    // The tweens end first, so the saved placements have the last word.
    for (engine::TweenState* tween : _shown) tween->EndShowAhead();
    for (auto& [node, placement] : _placements) {
        if (node) node->SetPlacement(placement);
    }
}

/*
 * Finds what lies under a screen pixel by reusing the scene walk's list and passes. The
 * constructor takes a snapshot and turns both topmost first, and At maps the pixel into each
 * pass's view and searches downwards. The targets hold plain component pointers, so a HitTest must
 * not outlive the components it collected.
 */
#include "engine/input/hit_test.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/input/pointer_handler.h"
#include "engine/runtime.h"

namespace engine {
namespace {

Affine ScreenToView(const Pass& pass) {
    // On a 1000x500 screen with a view from (-10, -5) to (10, 5), pixel (750, 250) becomes (5, 0).
    return Affine::Between({{0, 0}, Screen().Size()}, pass.view);
}

bool SharesPresses(const Node& node) {
    const auto* surface = node.Get<DragHandler>();
    return surface && surface->SharesPresses();
}

}  // namespace

HitTest::HitTest() : _targets(CollectPointerTargets(Scene::Current().Root())), _passes(ScreenPasses()) {
    if (const Node* overlay = Runtime::Current().TopOverlay()) {
        std::erase_if(_targets, [overlay](const Placed& target) {
            return !target.component->GetNode().IsInside(*overlay);
        });
    }
    std::ranges::reverse(_targets);
    std::ranges::reverse(_passes);
}

HitTest::Hit HitTest::At(Vec2 pixel) const {
    Hit hit;
    for (const Pass& pass : _passes) {
        const Vec2 point = ScreenToView(pass)(pixel);
        for (const Placed& target : _targets) {
            // The clip is in world units, while the rectangle is in the node's own space and needs
            // the inverse.
            if (!target.clip.Contains(point) || !target.rect.Contains(target.world.Inverse()(point)))
                continue;
            if (!pass.Shows(target)) continue;

            Node& node = target.component->GetNode();
            if (auto* collider = dynamic_cast<Collider*>(target.component)) {
                // The first collider found is the topmost. It does not end the search, so a node
                // beneath it can still be hit.
                if (!hit.collider) hit.collider = collider;
                continue;
            }
            if (!hit.node) hit.node = &node;
            // A node that does not share ends the search and hides any collider below; a sharing
            // one lets it go on, but remains the reported node.
            if (!SharesPresses(node)) return hit;
        }
    }
    return hit;
}

std::optional<Vec2> HitTest::CenterOf(const Node& node) {
    static const std::string DEFAULT_LAYER = "Default";
    // The nearest named layer upwards applies, as in the scene walk.
    const Node* layered = &node;
    while (layered && layered->Layer().empty()) layered = layered->Parent();
    Placed placed{};
    placed.layer = layered ? &layered->Layer() : &DEFAULT_LAYER;

    std::optional<Vec2> center;
    for (const Pass& pass : ScreenPasses()) {
        // Passes run from the lowest up, so the topmost one that shows the layer wins.
        if (pass.Shows(placed)) center = ScreenToView(pass).Inverse()(node.WorldRect().Center());
    }
    return center;
}

template <class Handler>
std::vector<Handle<Component>> HandlersFor(const Node* node) {
    std::vector<Handle<Component>> handlers;
    for (; node && handlers.empty(); node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->IsEnabled() && dynamic_cast<Handler*>(component.get()))
                handlers.emplace_back(*component);
        }
    }
    return handlers;
}

// The template's body is in this file, so each further handler kind needs its own instantiation
// here to link.
template std::vector<Handle<Component>> HandlersFor<PointerHandler>(const Node*);
template std::vector<Handle<Component>> HandlersFor<DragHandler>(const Node*);

}  // namespace engine

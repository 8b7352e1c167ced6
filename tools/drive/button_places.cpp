/*
 * Remembers the screen centres of buttons with an id between frames, to tell how far one has moved
 * since. Note must run before the frame and LastStep after it.
 */
#include "drive/button_places.h"

#include <algorithm>

#include "engine/draw/scene_walk.h"
#include "engine/input/hit_test.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

void ButtonPlaces::Note() {
    const engine::Scene& scene = engine::Scene::Current();
    if (scene.Revision() == _revision) return;
    _revision = scene.Revision();
    _places.clear();
    for (const engine::Placed& placed : engine::CollectPointerTargets(scene.Root())) {
        engine::Node& node = placed.component->GetNode();
        if (node.Id().empty() || !dynamic_cast<const engine::Button*>(placed.component)) continue;
        if (const auto center = engine::HitTest::CenterOf(node)) _places.push_back({node, *center});
    }
}

// A button noted at (100, 200) that now stands at (104, 200) has made a step of (4, 0). One that
// has no centre any more counts as standing still.
engine::Vec2 ButtonPlaces::LastStep(const engine::Node& button) const {
    const auto place =
        std::ranges::find(_places, &button, [](const Place& place) { return place.node.Get(); });
    if (place == _places.end()) return engine::Vec2(0);
    const auto center = engine::HitTest::CenterOf(button);
    return center ? *center - place->center : engine::Vec2(0);
}

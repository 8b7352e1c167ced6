/*
 * Answers what is visible and what can be tapped, from the lists of pointer targets and graphics
 * collected from the current scene. VisibleCenter is the common test of being visible for nodes,
 * buttons and texts. Buttons must pass a real hit test as well, and a second one with the next
 * frame's tweens applied through FrameAhead. Nothing is kept between calls, so each answer holds
 * for the scene as it stands.
 */
#include "drive/scene_probe.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "drive/frame_ahead.h"
#include "engine/base/screen.h"
#include "engine/coming_overlay.h"
#include "engine/input/hit_test.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace {

using engine::Placed;
using engine::Rect;
using engine::Vec2;

constexpr float FAINTEST = 0.05f;

std::optional<Vec2> VisibleCenter(const Placed& placed) {
    const engine::Node& node = placed.component->GetNode();
    // A node scrolled out of its mask may still lie on the screen, so the clip is tested apart
    // from the screen below.
    if (!placed.clip.Contains(node.WorldRect().Center())) return std::nullopt;
    const std::optional<Vec2> center = engine::HitTest::CenterOf(node);
    return center && Rect{{0, 0}, engine::Screen().Size()}.Contains(*center) ? center : std::nullopt;
}

template <class Predicate>
std::vector<std::string> TextsWhere(const Predicate& wanted) {
    std::vector<std::string> texts;
    for (const Placed& placed : engine::CollectGraphics(engine::Scene::Current().Root())) {
        const auto* label = dynamic_cast<const engine::Label*>(placed.component);
        // The two alphas multiply: 0.2 on 0.2 gives 0.04 and is left out, 0.3 on 0.2 gives 0.06
        // and counts.
        if (!label || label->Text().empty() || placed.alpha * label->Alpha() < FAINTEST) continue;
        if (VisibleCenter(placed) && wanted(*label, placed)) texts.push_back(label->PlainText());
    }
    return texts;
}

bool Reaches(const engine::HitTest& hitTest, Vec2 pixel, const engine::Button& button) {
    const auto reached = engine::HandlersFor<engine::PointerHandler>(hitTest.At(pixel).node);
    // Only the first handler counts: if something else takes the pointer at that pixel, the button
    // is not reached.
    return !reached.empty() && &reached.front()->GetNode() == &button.GetNode();
}

// A button that several names fit lists them all, separated by blanks.
std::vector<std::string> IdsOf(const Placed& placed) {
    std::istringstream names(placed.component->GetNode().Id());
    return {std::istream_iterator<std::string>(names), {}};
}

}  // namespace

std::optional<Vec2> FindVisibleNode(std::string_view id) {
    const engine::Node& root = engine::Scene::Current().Root();
    // Pointer targets go first, so a node that can be tapped wins over a mere picture with the
    // same id, whichever is drawn on top.
    for (const auto collect : {engine::CollectPointerTargets, engine::CollectGraphics}) {
        const std::vector<Placed> candidates = collect(root);
        // Goes backwards to meet the topmost first. One that is hidden does not end the search;
        // the next with that id gets its turn.
        for (auto placed = candidates.rbegin(); placed != candidates.rend(); ++placed) {
            if (std::ranges::count(IdsOf(*placed), id) == 0) continue;
            if (auto center = VisibleCenter(*placed)) return center;
        }
    }
    return std::nullopt;
}

std::vector<std::string> AnsweringButtons() {
    // The overlay will pause the game before the finger lets go, and the press is cancelled.
    if (engine::IsOverlayComing()) return {};
    // Points into the list of targets, which must therefore stay unchanged while these are in use.
    struct Reached {
        const Placed* placed;
        Vec2 center;
    };
    // Pressed where it stands, a button must be reached now, through the same hit test as a press.
    const std::vector<Placed> targets = engine::CollectPointerTargets(engine::Scene::Current().Root());
    std::vector<Reached> reached;
    std::vector<engine::Node*> nodes;
    {
        // Lives in a block of its own, so that it is gone before the nodes are shifted; the
        // shifted scene gets a new hit test.
        const engine::HitTest hitTest;
        for (const Placed& placed : targets) {
            const auto* button = dynamic_cast<const engine::Button*>(placed.component);
            if (!button || button->GetNode().Id().empty() || !button->WouldBeTaken()) continue;
            const std::optional<Vec2> center = VisibleCenter(placed);
            if (!center || !Reaches(hitTest, *center, *button)) continue;
            reached.push_back({&placed, *center});
            nodes.push_back(&placed.component->GetNode());
        }
    }
    // and still be under the finger when it lets go, after the frame in between.
    const FrameAhead ahead(nodes);
    // If nothing moves, the first hit test still holds and need not be repeated.
    if (ahead.Moves()) {
        const engine::HitTest hitTest;
        std::erase_if(reached, [&](const Reached& button) {
            // Uses the centre from before the shift, because the finger stays where it pressed. A
            // button that slides from under it, or behind another, drops out.
            return !Reaches(hitTest, button.center,
                            dynamic_cast<const engine::Button&>(*button.placed->component));
        });
    }
    std::vector<std::string> ids;
    for (const Reached& button : reached) {
        for (std::string& id : IdsOf(*button.placed)) {
            // Two buttons may share a name; it is listed once, at its first place.
            if (std::ranges::find(ids, id) == ids.end()) ids.push_back(std::move(id));
        }
    }
    return ids;
}

std::vector<std::string> VisibleTexts() {
    return TextsWhere([](const engine::Label& /*label*/, const Placed& /*placed*/) { return true; });
}

std::vector<std::string> OverflowingTexts() {
    const Rect screen = engine::ScreenPasses().front().view;
    return TextsWhere([&screen](const engine::Label& label, const Placed& placed) {
        // Inside a mask, leaving the screen is scrolling.
        const Rect text = placed.world.Bounds(label.TextRect());
        // A text from -10 to 50 on a screen that starts at 0 meets it only from 0 to 50; the
        // intersection differs from the text, so it is cut.
        const bool cut = placed.clip == Rect::Everything() && text.Intersection(screen) != text;
        return label.Overflows() || cut;
    });
}

/*
 * Fades a canvas group, or resizes a mask over it, to show and hide a node. Both ways first open
 * the group to the pointer and set its starting alpha, then animate, and run the view's callback
 * at the end. Hiding gives up the pointer only once the animation is over.
 */
#include "core/transitions/ui_transition_canvas.h"

#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"

using engine::CanvasGroup;
namespace tween = engine::tween;

namespace Kavrin::UITransitionScene {
namespace {

constexpr float MASK_DELAY = 0.1f;

// Keeps the two flags equal; a node without a group is left as it is.
void SetTakesPointer(const engine::Node& node, bool takes) {
    if (auto* group = node.Get<CanvasGroup>()) group->interactable = group->blocksPointer = takes;
}

// The node's group, taking the pointer and at that alpha; null when it has none.
CanvasGroup* OpenGroup(const engine::Node& node, float alpha) {
    SetTakesPointer(node, true);
    auto* group = node.Get<CanvasGroup>();
    if (group) group->SetAlpha(alpha);
    return group;
}

}  // namespace

REGISTER_COMPONENT(UITransitionCanvasFade);
REGISTER_COMPONENT(UITransitionCanvasScale);

// Starts from alpha 0 whatever the group showed before, just as Hide starts from 1.
void UITransitionCanvasFade::Show() {
    CanvasGroup* group = OpenGroup(GetNode(), 0);
    if (!group) return;
    tween::Fade(*group, 1, DurationShow).SetEase(EaseShow).Link(*this).OnComplete([this] {
        RunShowAction();
    });
}

void UITransitionCanvasFade::Hide() {
    CanvasGroup* group = OpenGroup(GetNode(), 1);
    if (!group) return;
    tween::Fade(*group, 0, DurationHide).SetEase(EaseHide).Link(*this).OnComplete([this] {
        // Released before the callback, since that may show the node again and the release would
        // then undo its claim on the pointer.
        SetTakesPointer(GetNode(), false);
        RunHideAction();
    });
}

void UITransitionCanvasScale::Describe(engine::Fields& fields) {
    UITransition::Describe(fields);
    fields("mask", mask)("childMask", childMask)("maskScaleRatio", maskScaleRatio);
}

void UITransitionCanvasScale::OnCreate() {
    SetTakesPointer(GetNode(), false);
    // The size the mask has at creation is factor 1 for all later scaling.
    if (mask) _initSize = mask->SizeDelta();
}

void UITransitionCanvasScale::Show() {
    if (!OpenGroup(GetNode(), 1)) return;
    // The mask starts moving after MASK_DELAY, so the whole run takes that much longer than
    // DurationShow.
    tween::Delay(*this, MASK_DELAY, [this] { ScaleDownMask([this] { RunShowAction(); }); });
}

void UITransitionCanvasScale::Hide() {
    if (!OpenGroup(GetNode(), 1)) return;
    tween::Delay(*this, MASK_DELAY, [this] {
        ScaleUpMask([this] {
            SetTakesPointer(GetNode(), false);
            RunHideAction();
        });
    });
}

engine::Tween UITransitionCanvasScale::ScaleDownMask(engine::Action onComplete) {
    return ScaleMask(maskScaleRatio, 0, DurationShow).SetEase(EaseShow).OnComplete(std::move(onComplete));
}

engine::Tween UITransitionCanvasScale::ScaleUpMask(engine::Action onComplete) {
    return ScaleMask(0, maskScaleRatio, DurationHide).SetEase(EaseHide).OnComplete(std::move(onComplete));
}

// With a ratio of 10, a mask created 100 wide goes from 1000 to 0 when showing. The mask is
// checked at each step, and without one the tween still runs, so the completion callback still
// comes.
engine::Tween UITransitionCanvasScale::ScaleMask(float from, float to, float seconds) {
    return tween::Value(*this, from, to, seconds, [this](float factor) {
        if (mask) mask->SetSizeDelta(_initSize * factor);
    });
}

}  // namespace Kavrin::UITransitionScene

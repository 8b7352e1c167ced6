/*
 * Timers, turns, measures and fitting for the rest of the game. The timers all rest on
 * UpdateValue, a tween from 0 to 1 whose value may be ignored: DelayCall uses its completion, and
 * IntervalUpdate its endless loops. The turns and DelayCall answer an empty tween when there is
 * nothing to wait for.
 */
#include "core/utils/utils.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/screen/screen_utils.h"
#include "core/utils/vector_ext.h"
#include "engine/base/format.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/scene/node.h"

using engine::Node;
using engine::Rect;
using engine::Tween;

namespace Utils {
namespace {

constexpr float FULL_TURN = 360;

// The update keeps a bare reference to the node, so the node, which is also the tween's owner,
// must outlive the tween.
Tween Turn(Node& node, float from, float to, float duration) {
    return engine::tween::Value(node, from, to, duration,
                                [&node](float degrees) { node.SetRotation(degrees); });
}

// 0 up to 360.
float WorldAngle(const Node& node) {
    const float degrees = Vector2Ext::WorldRotation(&node);
    // Rounding down also handles negative angles: -90 becomes 270, and 450 becomes 90.
    return degrees - FULL_TURN * std::floor(degrees / FULL_TURN);
}

}  // namespace

Tween UpdateValue(engine::Owner owner, float duration, std::function<void(float)> onUpdate) {
    if (!onUpdate) onUpdate = [](float /*value*/) {};
    return engine::tween::Value(std::move(owner), 0, 1, duration, std::move(onUpdate));
}

Tween DelayCall(engine::Owner owner, float time, engine::Action doAction) {
    if (time > 0) return UpdateValue(std::move(owner), time).OnComplete(std::move(doAction));
    if (doAction) doAction();
    return {};
}

Tween IntervalUpdate(engine::Owner owner, float interval, std::function<bool()> doAction,
                     bool excuteRightAway) {
    // When the first check already answers true, no loop is started at all.
    if (excuteRightAway && doAction()) return {};
    const Tween loop = UpdateValue(std::move(owner), interval).SetLoops(-1);
    // The loop carries a copy of its own tween so that it can end itself from inside the callback.
    return loop.OnStepComplete([loop, doAction = std::move(doAction)] {
        if (doAction()) loop.Kill();
    });
}

Tween IntervalUpdate(const engine::Owner& owner, float interval, float timeOut,
                     std::function<bool()> doAction, std::function<void(bool)> timeOutCallback) {
    // Shared, because the timer and the check both outlive this call. The timer is a tween of its
    // own: killing the answered tween does not stop it, but all it does is set this flag.
    const auto timedOut = std::make_shared<bool>(false);
    UpdateValue(owner, timeOut).OnComplete([timedOut] { *timedOut = true; });
    auto check = [timedOut, doAction = std::move(doAction), onEnd = std::move(timeOutCallback)] {
        // The timeout is noticed only at a check: with an interval of 1 and a `timeOut` of 2.5,
        // the end comes at 3. `onEnd` then hears true even if `doAction` succeeds at that same
        // check.
        if (!doAction() && !*timedOut) return false;
        if (onEnd) onEnd(*timedOut);
        return true;
    };
    return IntervalUpdate(owner, interval, std::move(check), false);
}

Tween Spin(Node& trans, float round, float duration) {
    // A negative `round` turns the other way: -2 ends at -720. Only 0 skips the tween.
    if (std::abs(round) > 0) return Turn(trans, 0, round * FULL_TURN, duration);
    trans.SetRotation(0);
    return {};
}

Tween RotateZTo(Node& trans, float zRotate, float duration) {
    if (duration > 0) return Turn(trans, WorldAngle(trans), zRotate, duration);
    trans.SetRotation(zRotate);
    return {};
}

bool IsZero(const Rect& rect) {
    constexpr float TOLERANCE = 0.0001f;
    return std::ranges::all_of(std::array{rect.min.x, rect.min.y, rect.Width(), rect.Height()},
                               [](float value) { return CompareFloatingPoint(value, 0, TOLERANCE); });
}

Rect GetRect(const Node* child, const Node* parent) {
    if (!child || !parent) return {};
    // Only the parent moves up; the child's own anchors are then applied to the higher node's
    // size. Running out of parents ends in the empty rect above.
    if (IsZero(parent->LocalRect())) return GetRect(child, parent->Parent());
    const engine::Placement& placement = child->GetPlacement();
    // Anchors from 0 to 0.5 across a parent 200 wide give a width of 100, from -50 to 50.
    return Rect::Around({0, 0}, parent->Size() * (placement.anchorMax - placement.anchorMin));
}

void FitBackgroundToCamera(engine::Image* renderer) {
    if (!renderer) return;
    Node& node = renderer->GetNode();
    // One factor, taken from the width alone, so the height may fall short of the view or exceed
    // it. The node's width must not be 0.
    node.SetLocalScale(engine::MainView().Width() / node.Size().x / ScreenUtils::ScaleRatio());
}

void FitSpriteToRect(engine::Image& renderer, const Rect& rect) {
    // Each axis has its own factor, so the picture is stretched when the proportions differ.
    renderer.GetNode().SetLocalScale(rect.Size() / renderer.GetNode().Size());
}

std::string FormatCurrency(std::int64_t value) {
    return engine::Format(InitCurrencyFormat(), value);
}

}  // namespace Utils

#include "core/tween/tween_motions.h"

#include <algorithm>

#include "core/utils/vector_ext.h"
#include "engine/base/globals.h"
#include "engine/base/random.h"

using engine::Lerp;

namespace Sorbel::TweenExtensions {
namespace {

TweenCasePtr Start(Node& node, Timing timing, TweenCaseAction::StepAction step, engine::Action complete) {
    return StartCase(std::make_shared<TweenCaseAction>(node, std::move(step), std::move(complete)),
                     timing.time, timing.unscaledTime, timing.tweenType);
}

float Fraction(float part, float whole) {
    return whole > 0 ? engine::Clamp01(part / whole) : 0;
}

float Draw(float min, float max) {
    return engine::Global<engine::Random>().Range(min, max);
}

// A cubic curve whose inner key points stand off the thirds of the straight way.
class Arc {
public:
    Arc(Vec2 start, float upOffset, float rightOffset)
        : _start(start),
          _offset1(rightOffset * Draw(-2, 2), upOffset),
          _offset2(rightOffset * Draw(-2, 2), upOffset) {}

    Vec2 At(Vec2 end, float t) const {
        const Vec2 keyPoint1 = Lerp(_start, end, 1 / 3.f) + _offset1;
        const Vec2 keyPoint2 = Lerp(_start, end, 2 / 3.f) + _offset2;
        const float u = 1 - t;
        return u * u * u * _start + 3 * u * u * t * keyPoint1 + 3 * u * t * t * keyPoint2 + t * t * t * end;
    }

private:
    Vec2 _start;
    Vec2 _offset1;
    Vec2 _offset2;
};

// A case that also ends, without completing, when the target does. It completes on the target.
TweenCasePtr StartChase(Node& node, const engine::Handle<Node>& target, Timing timing,
                        const TweenCaseAction::StepAction& step) {
    const auto guardedStep = [target, step](TweenCase& self, float deltaTime) {
        if (target) {
            step(self, deltaTime);
        } else {
            self.Kill();
        }
    };
    return Start(node, timing, guardedStep, [&node, target] { node.SetPosition(target->Position()); });
}

TweenCasePtr StartShake(Node& node, Vec2 start, void (Node::*set)(Vec2), float magnitude, bool withinDisc,
                        Timing timing) {
    const auto step = [=, &node](TweenCase& self, float /*deltaTime*/) {
        const Vec2 direction = Vector2Ext::ForAngle(Draw(0, 360));
        const float reach = withinDisc ? std::sqrt(Draw(0, 1)) : 1;
        (node.*set)(start + direction * reach * magnitude * self.Interpolate(self.state));
    };
    return Start(node, timing, step, [=, &node] { (node.*set)(start); });
}

}  // namespace

TweenCasePtr DOBezierMove(Node& node, Vec2 position, float upOffset, float rightOffset, Timing timing) {
    const auto step = [&node, position, arc = Arc(node.Position(), upOffset, rightOffset)](TweenCase& self,
                                                                                           float) {
        node.SetPosition(arc.At(position, self.Interpolate(self.state)));
    };
    return Start(node, timing, step, [&node, position] { node.SetPosition(position); });
}

TweenCasePtr DOBezierFollow(Node& node, Node& target, float upOffset, float rightOffset, Timing timing) {
    const Arc arc(node.Position(), upOffset, rightOffset);
    return StartChase(node, target, timing, [&node, &target, arc](TweenCase& self, float /*deltaTime*/) {
        node.SetPosition(arc.At(target.Position(), self.Interpolate(self.state)));
    });
}

TweenCasePtr DoPath(Node& node, std::vector<Vec2> points, Timing timing) {
    points.insert(points.begin(), node.Position());
    if (points.size() == 1) points.push_back(node.Position());
    // How far along the way each point lies.
    std::vector<float> reached{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        reached.push_back(reached.back() + glm::distance(points[i - 1], points[i]));
    }
    const auto step = [&node, points, reached](TweenCase& self, float /*deltaTime*/) {
        const float travelled = self.state * reached.back();
        const auto to = std::upper_bound(reached.begin() + 1, reached.end() - 1, travelled) - reached.begin();
        const float t = Fraction(travelled - reached[to - 1], reached[to] - reached[to - 1]);
        node.SetPosition(Lerp(points[to - 1], points[to], self.Interpolate(t)));
    };
    return Start(node, timing, step, [&node, last = points.back()] { node.SetPosition(last); });
}

TweenCasePtr DoFollow(Node& node, Node& target, float speed, float minimumDistance, bool unscaledTime,
                      TweenType tweenType) {
    const auto step = [&node, &target, speed, minimumDistance](TweenCase& self, float deltaTime) {
        node.SetPosition(Vector2Ext::MoveTowards(node.Position(), target.Position(), speed * deltaTime));
        if (glm::distance(node.Position(), target.Position()) <= minimumDistance) self.Complete();
    };
    return StartChase(node, target, {ENDLESS, unscaledTime, tweenType}, step);
}

TweenCasePtr DOLookAt2D(Node& node, Vec2 point, LookAtType type, Timing timing) {
    const float start = Vector2Ext::WorldRotation(&node);
    const float goal = (type == LookAtType::Right ? 90.f : 0.f) - Vector2Ext::AngleY(node.Position(), point);
    return DORotate(node, start + std::remainder(goal - start, 360.f), timing);
}

TweenCasePtr DOShake(Node& node, float magnitude, Timing timing) {
    return StartShake(node, node.Position(), &Node::SetPosition, magnitude, false, timing);
}

TweenCasePtr DOAnchoredPositionShake(Node& node, float magnitude, Timing timing) {
    return StartShake(node, node.AnchoredPosition(), &Node::SetAnchoredPosition, magnitude, true, timing);
}

TweenCasePtr DOPushScale(Node& node, Vec2 firstScale, Vec2 secondScale, float firstScaleTime,
                         float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing,
                         bool unscaledTime, TweenType tweenType) {
    const auto step = [=, &node, start = node.LocalScale()](TweenCase& self, float /*deltaTime*/) {
        const float elapsed = self.delay * self.state;
        if (elapsed <= firstScaleTime) {
            const float t = Fraction(elapsed, firstScaleTime);
            node.SetLocalScale(Lerp(start, firstScale, Ease::Interpolate(t, firstScaleEasing)));
        } else {
            const float t = Fraction(elapsed - firstScaleTime, self.delay - firstScaleTime);
            node.SetLocalScale(Lerp(firstScale, secondScale, Ease::Interpolate(t, secondScaleEasing)));
        }
    };
    return Start(node, {firstScaleTime + secondScaleTime, unscaledTime, tweenType}, step,
                 [&node, secondScale] { node.SetLocalScale(secondScale); });
}

TweenCasePtr DOPingPongScale(Node& node, float minValue, float maxValue, float time,
                             Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing,
                             bool unscaledTime) {
    // The phase runs from 0 to 1 on the way up and on to 2 on the way down.
    auto step = [=, &node, phase = 0.f](TweenCase& /*self*/, float deltaTime) mutable {
        if (time > 0) phase = std::fmod(phase + deltaTime / time, 2.f);
        node.SetLocalScale(phase <= 1
                               ? Lerp(minValue, maxValue, Ease::Interpolate(phase, positiveScaleEasing))
                               : Lerp(maxValue, minValue, Ease::Interpolate(phase - 1, negativeScaleEasing)));
    };
    return Start(node, {ENDLESS, unscaledTime}, step, [&node, minValue] { node.SetLocalScale(minValue); });
}

}  // namespace Sorbel::TweenExtensions

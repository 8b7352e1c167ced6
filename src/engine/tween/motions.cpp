// The shortcuts that follow a course of their own instead of going straight to an end value.

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/base/globals.h"
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_state.h"

namespace engine::tween {
namespace {

constexpr int SAMPLES_PER_CURVE = 10;

/// Shakes draw from a generator of their own, so that they leave the game's draws alone.
struct ShakeRandom : Random {};

/// Points to pass through, each at its fraction of the whole time.
class Course {
public:
    explicit Course(Vec2 start) : _points{start}, _times{0} {}

    // Only the proportions of the durations count, as `At` scales them to the whole. A negative
    // one would break the order that its search needs.
    void Add(Vec2 point, float duration) {
        _points.push_back(point);
        _times.push_back(_times.back() + duration);
    }

    Vec2 At(float fraction, Ease legEase) const {
        const float time = std::max(fraction, 0.f) * _times.back();
        // `_times` starts at 0 and `time` is not below it, so `next` is at least 1. Legs of no
        // length are stepped over, which keeps the divisor above zero, and at fraction 1 `next` is
        // past the end and gives the last point.
        const auto next = static_cast<size_t>(std::ranges::upper_bound(_times, time) - _times.begin());
        if (next == _times.size()) return _points.back();
        const float leg = (time - _times[next - 1]) / (_times[next] - _times[next - 1]);
        return Lerp(_points[next - 1], _points[next], Evaluate(legEase, leg));
    }

private:
    std::vector<Vec2> _points;
    std::vector<float> _times;
};

/// Swings that get smaller and slower; `swing` gives the direction and full size of each.
Course Swings(float seconds, int vibrato, const std::function<Vec2(int index)>& swing) {
    // `vibrato` counts swings per second, with at least two: one out and one home. At 10 for 0.5 s
    // there are 5, of sizes 1, 0.8, 0.6, 0.4 and 0, lasting 1 to 5 fifteenths of the time. The 0
    // brings the course exactly back to rest.
    const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
    Course course(Vec2(0));
    for (int index = 0; index < count; ++index) {
        const float left = index + 1 == count ? 0 : 1 - static_cast<float>(index) / static_cast<float>(count);
        course.Add(swing(index) * left, static_cast<float>(index + 1));
    }
    return course;
}

Course Punches(Vec2 punch, float seconds, int vibrato, float elasticity) {
    // Elasticity is how far the odd swings go past rest to the other side: at 0 they only return
    // to rest, at 1 they get the full punch before the shrinking.
    return Swings(seconds, vibrato,
                  [&](int index) { return index % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

Course Shakes(Vec2 strength, float seconds, int vibrato, float randomness) {
    Random& random = Global<ShakeRandom>();
    float degrees = random.Range(0.f, 360.f);
    return Swings(seconds, vibrato, [&](int /*index*/) {
        // Turns about half round from the swing before, so that the shake crosses over rest. With
        // a randomness of 0 it keeps to one line.
        degrees += 180 + random.Range(-randomness, randomness);
        return strength * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    });
}

enum class Swung { Position, Scale, Rotation };

Tween Swing(Node& node, Swung property, Course offsets, float seconds) {
    const auto start = [&node, property, offsets = std::move(offsets)](bool /*relative*/) {
        // The placement is read when the tween asks for its setter, and offsets are added to that
        // rather than to the current value, so they do not pile up. `relative` is ignored, as a
        // swing is an offset anyway.
        return [&node, property, offsets, rest = node.GetPlacement()](float t) {
            const Vec2 offset = offsets.At(t, Ease::OutQuad);
            switch (property) {
                case Swung::Position: node.SetAnchoredPosition(rest.anchoredPosition + offset); break;
                case Swung::Scale: node.SetLocalScale(rest.scale + offset); break;
                case Swung::Rotation: node.SetRotation(rest.rotation + offset.x); break;
            }
        };
    };
    // Linear because the legs already ease out towards their turning points; another ease on top
    // would shift the timing of the swings.
    return ValueTween::Play(node, seconds, start).SetEase(Ease::Linear);
}

/// The same points with a Catmull-Rom curve between each two.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
    std::vector<Vec2> samples;
    for (size_t index = 0; index + 1 < points.size(); ++index) {
        const Vec2& before = points[index == 0 ? 0 : index - 1];
        const Vec2& from = points[index];
        const Vec2& to = points[index + 1];
        const Vec2& after = points[std::min(index + 2, points.size() - 1)];
        // Stops short of t = 1, which is the first sample of the next curve; the very last point
        // is added after the loop. Three points give 2 * 10 + 1 = 21 samples.
        for (int sample = 0; sample < SAMPLES_PER_CURVE; ++sample) {
            const float t = static_cast<float>(sample) / SAMPLES_PER_CURVE;
            const Vec2 square = 2.f * before - 5.f * from + 4.f * to - after;
            const Vec2 cube = 3.f * (from - to) + after - before;
            samples.push_back(from + (to - before + (square + cube * t) * t) * (t / 2));
        }
    }
    samples.push_back(points.back());
    return samples;
}

}  // namespace

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, Swung::Scale, Punches(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, Swung::Position, Punches(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    return Swing(node, Swung::Rotation, Punches(Vec2(degrees), seconds, vibrato, elasticity), seconds);
}

Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato, float randomness) {
    return Swing(node, Swung::Position, Shakes(strength, seconds, vibrato, randomness), seconds);
}

Tween ShakeScale(Node& node, Vec2 strength, float seconds, int vibrato, float randomness) {
    return Swing(node, Swung::Scale, Shakes(strength, seconds, vibrato, randomness), seconds);
}

Tween ShakeRotation(Node& node, float degrees, float seconds, int vibrato, float randomness) {
    // Only the x of a swing turns the node, so a swing is `degrees` times the cosine of its random
    // direction and often less than the full angle.
    return Swing(node, Swung::Rotation, Shakes(Vec2(degrees), seconds, vibrato, randomness), seconds);
}

Tween Jump(Node& node, Vec2 worldPosition, float height, int jumps, float seconds) {
    const auto start = [=, &node](bool relative) {
        const Vec2 from = node.Position();
        return [=, &node, to = relative ? from + worldPosition : worldPosition](float t) {
            // A hop is a parabola that reaches `height` half-way: with 2 jumps, t = 0.25 gives a
            // hop of 0.5 and 4 * height * 0.25. At t = 1 the hop is 0, so the node lands on `to`.
            // Fewer than one jump counts as one.
            const float hop = std::fmod(t * static_cast<float>(std::max(jumps, 1)), 1.f);
            node.SetPosition(Lerp(from, to, t) + Vec2(0, 4 * height * hop * (1 - hop)));
        };
    };
    return ValueTween::Play(node, seconds, start).SetEase(Ease::Linear);
}

Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathType type) {
    return ValueTween::Play(node, seconds, [&node, points = std::move(points), type](bool /*relative*/) {
        std::vector<Vec2> stops = points;
        // The path begins where the node is, so `stops` is never empty, as `Smoothed` and `front`
        // need. A first point already there is not doubled.
        if (stops.empty() || stops.front() != node.Position()) stops.insert(stops.begin(), node.Position());
        if (type == PathType::CatmullRom) stops = Smoothed(stops);

        Course course(stops.front());
        for (size_t index = 1; index < stops.size(); ++index) {
            // Distance serves as duration, for an even speed along the path: legs of 30 and 10
            // take three quarters and one quarter of the time.
            course.Add(stops[index], glm::distance(stops[index - 1], stops[index]));
        }
        return [&node, course](float t) { node.SetPosition(course.At(t, Ease::Linear)); };
    });
}

}  // namespace engine::tween

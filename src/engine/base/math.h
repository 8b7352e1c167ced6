#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;
using IntVec2 = glm::ivec2;

/// An axis-aligned rectangle. The edges at `min` are inside it, those at `max` are not.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    static Rect Everything() { return {Vec2(-1e7f), Vec2(1e7f)}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    /// The point at `fraction` of the way from `min` to `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A 2-D affine map: where the two axes and the origin go.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static Affine Scaling(Vec2 factor) { return {{factor.x, 0}, {0, factor.y}, {0, 0}}; }
    /// Scales, turns counter-clockwise, then moves.
    static Affine Place(Vec2 position, float degrees, Vec2 scale);
    /// The map that lays `from` onto `to`.
    static Affine Between(const Rect& from, const Rect& to);

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return Vector(point) + origin; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), (*this)(inner.origin)};
    }

    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A flattened map has no inverse: the answer then sends everything to the origin.
    Affine Inverse() const;
    Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
    bool IsAxisAligned() const { return std::abs(xAxis.y) + std::abs(yAxis.x) <= 1e-5f * std::abs(xAxis.x); }
    /// The smallest rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;

    bool operator==(const Affine&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Not clamped: `t` outside 0..1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

}  // namespace engine

#include "engine/base/math.h"

#include <glm/trigonometric.hpp>

namespace engine {

Affine Affine::Place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

// Laying 1..3 onto 10..14 gives scale 2 and origin 10 - 1 * 2 = 8, so 1 goes to 10 and 3 to 14.
Affine Affine::Between(const Rect& from, const Rect& to) {
    const Vec2 scale = to.Size() / from.Size();
    return Place(to.min - from.min * scale, 0, scale);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return Scaling({0, 0});
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    // Only the axes matter to Vector, so the unfinished inverse can already be used to find its
    // own origin.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    // The center maps to the center, and absolute values keep the size positive under turns and
    // mirroring.
    return Rect::Around((*this)(rect.Center()),
                        glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height()));
}

}  // namespace engine

/*
 * Supplies the world rectangle that a scene walk intersects with the inherited clip, taken from
 * another node if one is set.
 */
#include "engine/draw/mask.h"

#include "engine/layout/binding.h"

namespace engine {

REGISTER_COMPONENT(Mask);

void Mask::SetArea(const Handle<Node>& area) {
    SetVisibleValue(_area, area);
}

Rect Mask::WorldArea() const {
    return (_area ? *_area : GetNode()).WorldRect();
}

void Mask::Describe(Fields& fields) {
    fields("area", _area);
}

}  // namespace engine

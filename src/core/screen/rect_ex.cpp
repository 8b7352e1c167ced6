/*
 * Derives a touch rectangle from the node's current position and scale on each call. Nothing is
 * cached, so moving, scaling or resizing needs no refresh, and random points always come from the
 * present area.
 */
#include "core/screen/rect_ex.h"

#include "core/log/game_log.h"
#include "engine/base/globals.h"
#include "engine/base/random.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/layout/binding.h"

using engine::Format;
using engine::Vec2;

namespace Kavrin {

REGISTER_COMPONENT(RectEx);

void RectEx::Describe(engine::Fields& fields) {
    fields("_width", _width)("_height", _height)("_offset", _offset)("_scaleTouch", _scaleTouch);
    fields("_showDebug", _showDebug);
}

engine::Rect RectEx::GetRect() const {
    // The touch scale multiplies the offset as well as the size: at world scale 2 and touch scale
    // 1.5, an offset of 1 shifts the area by 3 and a width of 1 becomes 3.
    const Vec2 scale = GetNode().WorldScale() * _scaleTouch;
    return engine::Rect::Around(GetNode().Position() + scale * _offset, scale * Vec2(_width, _height));
}

Vec2 RectEx::GetRandomPos() const {
    const engine::Rect rect = GetRect();
    auto& random = engine::Global<engine::Random>();
    const float x = random.Range(rect.min.x, rect.max.x);
    return {x, random.Range(rect.min.y, rect.max.y)};
}

float RectEx::GetScaleRatio() const {
    const Vec2 local = GetNode().LocalScale();
    const Vec2 world = GetNode().WorldScale();
    GameLog::LogC(Format("@Jorn: LocalScale - ({0:F2}, {1:F2})", local.x, local.y));
    GameLog::LogC(Format("@Jorn: LossyScale - ({0:F2}, {1:F2})", world.x, world.y));
    return local.x / local.y;
}

void RectEx::SetSize(float width, float height) {
    _width = width;
    _height = height;
}

}  // namespace Kavrin

bool RectTranformExtension::IsHitTest(const engine::Node& node) {
    // The pointer goes from screen to world and then into the node's own space, because LocalRect
    // is expressed there; comparing it in world space would ignore the node's transform.
    const Vec2 pointer = engine::ScreenToWorld(engine::Global<engine::Input>().Position());
    return node.LocalRect().Contains(node.WorldToLocal(pointer));
}

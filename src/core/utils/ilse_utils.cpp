/*
 * Shakes a node by tweens of randomly varied strength, forwards canvas updates, and tells whether
 * the pointer is over a node that the hit test finds.
 */
#include "core/utils/ilse_utils.h"

#include "core/utils/kavrin_utils.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/tween/shortcuts.h"

using engine::Vec2;

namespace IlseUtils {

void ShakeObject(engine::Node& node, float strength, float duration, float fluctuatePercent, bool shakePos,
                 bool shakeRotate, bool shakeScale) {
    // Called anew for each property, so their strengths differ: 10 with a fluctuation of 0.2 draws
    // between 8 and 12.
    const auto draw = [&] {
        return RandomFloat(strength * (1 - fluctuatePercent), strength * (1 + fluctuatePercent));
    };
    if (shakePos) engine::tween::ShakePosition(node, Vec2(draw()), duration);
    if (shakeRotate) engine::tween::ShakeRotation(node, draw(), duration);
    if (shakeScale) engine::tween::ShakeScale(node, Vec2(draw()), duration);
}

void UpdateCanvas(engine::Node& node) {
    Kavrin::Utils::UpdateCanvas(node);
}

bool IsPointerOverUI() {
    return engine::HitTest().At(engine::Global<engine::Input>().Position()).node != nullptr;
}

}  // namespace IlseUtils

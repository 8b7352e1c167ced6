/*
 * Runs an endless routine that rewrites the shine settings of the node's Image frame by frame
 * during a sweep, then waits twice before the next one.
 */
#include "core/widgets/shining_item.h"

#include "engine/base/frame_time.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(ShiningItem);

void ShiningItem::Describe(engine::Fields& fields) {
    fields("shiningTime", shiningTime)("shiningDelayTime", shiningDelayTime)("width", width);
}

engine::Routine ShiningItem::ShineIE() {
    constexpr float HOLD_SECONDS = 1;
    while (true) {
        float time = 0;
        // A shiningTime of zero or less skips the sweep, so the division never meets zero, and the
        // waits below still yield.
        while (time < shiningTime) {
            time += engine::Time().delta;
            SetShine(width, engine::Clamp01(time / shiningTime));
            co_await engine::NextFrame();
        }
        co_await engine::WaitSeconds(HOLD_SECONDS);
        // Zero width leaves no band to see during the delay.
        SetShine(0, 1);
        co_await engine::WaitSeconds(shiningDelayTime);
    }
}

void ShiningItem::SetShine(float bandWidth, float location) {
    auto* image = GetNode().Get<engine::Image>();
    if (!image) return;
    engine::Effects effects = image->GetEffects();
    effects.shineWidth = bandWidth;
    effects.shineLocation = location;
    image->SetEffects(effects);
}

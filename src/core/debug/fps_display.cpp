/*
 * On each update, measures the time since the last one, smooths it and writes it to the label.
 */
#include "core/debug/fps_display.h"

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(FPSDisplay);

void FPSDisplay::Describe(engine::Fields& fields) {
    fields("_text", _text);
}

void FPSDisplay::OnUpdate() {
    constexpr float SMOOTHING = 0.1f;
    // By the wall clock: the frame loop's own step never varies.
    const engine::DateTime now = engine::Service<engine::Clock>().UtcNow();
    // The first update has no earlier time, so it measures zero.
    const engine::TimeSpan frameTime = now - std::exchange(_lastFrame, now).value_or(now);
    // Moves a tenth of the way: from 0.020 a frame of 0.030 gives 0.021, shown as 21.0 ms (48
    // fps).
    _smoothedSeconds =
        engine::Lerp(_smoothedSeconds, static_cast<float>(frameTime.TotalSeconds()), SMOOTHING);
    // Also keeps the division below from meeting zero.
    if (!_text || _smoothedSeconds <= 0) return;
    _text->SetText(engine::Format("{0:F1} ms ({1:F0} fps)", _smoothedSeconds * 1000, 1 / _smoothedSeconds));
}

/*
 * Turns the end of a sideways drag into one step of the calendar, next for leftward and previous
 * for rightward.
 */
#include "progression/daily/calendar_sweep.h"

#include "engine/base/screen.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(CalendarSweep);

namespace {

/// Of the screen's width.
constexpr float LEAST_SWEEP = 0.1f;

}  // namespace

void CalendarSweep::OnEndDrag(const engine::PointerEvent& event) {
    // A share of the width: from x 600 to 520 on 1000 is 0.08, too short to page.
    const float leftward = (event.pressPosition.x - event.position.x) / engine::Screen().Size().x;
    if (std::abs(leftward) < LEAST_SWEEP) return;
    const engine::Action& page = leftward > 0 ? OnDragNextMonth : OnDragPrevMonth;
    if (page) page();
}

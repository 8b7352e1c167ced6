#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

/// Pages the calendar by a sideways drag over its grid.
class CalendarSweep : public engine::Component, public engine::DragHandler {
public:
    void OnEndDrag(const engine::PointerEvent& event) override;

    engine::Action OnDragNextMonth;
    engine::Action OnDragPrevMonth;
};

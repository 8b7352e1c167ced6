#pragma once

#include "core/events/event_dispatch.h"

namespace Kavrin {

/// Raises or lowers the HUD's full-screen blocker and, with it, every tile's tap area.
inline void SetInputBlocker(bool raised) {
    EventDispatch::RaiseEventWithData(raised, Event::SetInputBlocker);
}

}  // namespace Kavrin

/*
 * Hands out the global instance of each link. Without an override, the day played is today by the
 * clock service, without the time.
 */
#include "data/links.h"

#include "engine/base/clock.h"
#include "engine/base/globals.h"

namespace Kavrin {

PlayLink& PlayLink::Get() {
    return engine::Global<PlayLink>();
}

engine::DateTime PlayLink::DayPlayed() const {
    return engine::Service<engine::Clock>().Now().Date();
}

ScreensLink& ScreensLink::Get() {
    return engine::Global<ScreensLink>();
}

ServicesLink& ServicesLink::Get() {
    return engine::Global<ServicesLink>();
}

}  // namespace Kavrin

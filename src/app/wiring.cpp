/*
 * Brings up core first and then data, in one call.
 */
#include "app/wiring.h"

#include "app/core_wiring.h"
#include "app/data_links.h"

void WireSubsystems() {
    WireCore();
    WireData();
}

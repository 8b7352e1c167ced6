#include "app/wiring.h"

#include "app/data_links.h"

void WireSubsystems() {
    WireData();
}

/*
 * Stores the number of the frame an overlay is announced for: announced in frame 10 it is 11, and
 * in frame 11 the test is against 12, so the announcement lapses without a reset.
 */
#include "engine/coming_overlay.h"

#include <cstdint>

#include "engine/base/frame_time.h"
#include "engine/base/globals.h"

namespace engine {
namespace {

struct ComingOverlay {
    int64_t frame = -1;
};

}  // namespace

void AnnounceOverlayNextFrame() {
    Global<ComingOverlay>().frame = Time().frameCount + 1;
}

bool IsOverlayComing() {
    return Global<ComingOverlay>().frame == Time().frameCount + 1;
}

}  // namespace engine

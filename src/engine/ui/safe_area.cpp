/*
 * Turns the screen's safe area into anchor fractions of the parent, once, at creation.
 */
#include "engine/ui/safe_area.h"

#include "engine/base/screen.h"
#include "engine/layout/binding.h"

namespace engine {

REGISTER_COMPONENT(SafeArea);

void SafeArea::OnCreate() {
    const Rect safe = Screen().SafeArea();
    GetNode().SetAnchors(safe.min / Screen().Size(), safe.max / Screen().Size());
}

}  // namespace engine

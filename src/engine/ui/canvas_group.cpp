/*
 * Registers CanvasGroup and lists its opacity and two pointer switches as described fields.
 */
#include "engine/ui/canvas_group.h"

#include "engine/layout/binding.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha)("interactable", interactable)("blocksPointer", blocksPointer);
}

}  // namespace engine

/*
 * Binds the one field of each marker component to its name in the layout, and does nothing more.
 */
#include "screens/widgets/layout_markers.h"

#include "engine/layout/binding.h"
#include "engine/ui/canvas.h"

REGISTER_COMPONENT(CanvasScalerAspectRatioBase);
REGISTER_COMPONENT(UIMainMenu);

void CanvasScalerAspectRatioBase::Describe(engine::Fields& fields) {
    fields("_canvasScaler", _canvasScaler);
}

void UIMainMenu::Describe(engine::Fields& fields) {
    fields("_holderFooter", _holderFooter);
}

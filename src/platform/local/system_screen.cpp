/*
 * Opens a layout as an overlay and closes it again, at its button or at a caller's request.
 */
#include "platform/local/system_screen.h"

#include "engine/layout/binding.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"

namespace platform {

REGISTER_COMPONENT(SystemScreen);

SystemScreen* SystemScreen::OpenLayout(std::string_view layout) {
    const engine::Node* root = engine::Runtime::Current().OpenOverlay(layout);
    return root ? root->Get<SystemScreen>() : nullptr;
}

void SystemScreen::Describe(engine::Fields& fields) {
    fields("_btnClose", _btnClose);
}

void SystemScreen::OnCreate() {
    if (_btnClose) _btnClose->OnClick.Connect(*this, [this] { Close(); });
}

void SystemScreen::Close() {
    // Only the first call gets through, so a second tap neither closes the overlay again nor
    // passes onClosed on twice.
    if (!std::exchange(_closing, true)) engine::Runtime::Current().CloseOverlay(GetNode(), onClosed);
}

}  // namespace platform

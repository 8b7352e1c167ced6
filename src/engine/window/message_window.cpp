#include "engine/window/message_window.h"

#include <SDL.h>

namespace engine {

void ShowMessageWindow(const std::string& title, const std::string& message) {
    // Without a display there is nobody to tell; the caller has written to standard error already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine

#pragma once

#include <string>

namespace engine {

/// Says why the program cannot go on, in a window of its own: started from a desktop icon, it has no terminal
/// to write to. Returns once the window is closed, and at once where there is no display. False when there is
/// one but the window cannot be shown on it, as when its X server has no font for it.
bool ShowMessageWindow(const std::string& title, const std::string& message);

}  // namespace engine

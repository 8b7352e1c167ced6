#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Says why the program cannot go on, in a window of its own: started from a desktop icon, it has no terminal
/// to write to. Returns once the window is closed, and at once where there is no display. False when there is
/// one but the window cannot be shown on it in 20 tries, 0.1 s apart, as when its X server has no font.
bool ShowMessageWindow(const std::string& title, const std::string& message);

/// The text broken into lines of at most `columns` characters, between words where it can be and after a
/// "/" in a word that is longer, such as a path. Some message windows never break a line themselves.
std::string WrapLines(std::string_view text, std::size_t columns);

}  // namespace engine

#include "engine/window/message_window.h"

#include <algorithm>

#include <SDL.h>

namespace engine {
namespace {

constexpr std::size_t MESSAGE_COLUMNS = 60;
constexpr int MESSAGE_ATTEMPTS = 20;
constexpr Uint32 MESSAGE_RETRY_MILLISECONDS = 100;

bool IsNamed(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Characters, not bytes: a UTF-8 continuation byte starts no character.
std::size_t Width(std::string_view text) {
    std::size_t width = 0;
    for (const char byte : text) width += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return width;
}

// Where a word wider than a line is cut: after its last "/" that fits, else where the line is full.
std::size_t CutOf(std::string_view word, std::size_t columns) {
    std::size_t fits = 0;
    for (std::size_t width = 0; fits < word.size() && width < columns; ++width) {
        do ++fits;
        while (fits < word.size() && (static_cast<unsigned char>(word[fits]) & 0xC0) == 0x80);
    }
    const std::size_t slash = word.substr(0, fits).rfind('/');
    return slash != std::string_view::npos && slash > 0 ? slash + 1 : fits;
}

void WrapLine(std::string& wrapped, std::string_view line, std::size_t columns) {
    std::size_t used = 0;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        std::string_view word = line.substr(0, space);
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        while (!word.empty()) {
            const std::size_t width = Width(word);
            if (used > 0 && used + 1 + width <= columns) {
                wrapped += ' ';
                used += 1;
            } else if (used > 0) {
                wrapped += '\n';
                used = 0;
            }
            if (width <= columns) {
                wrapped += word;
                used += width;
                break;
            }
            const std::size_t cut = CutOf(word, columns);
            wrapped += word.substr(0, cut);
            wrapped += '\n';
            used = 0;
            word = word.substr(cut);
        }
    }
}

}  // namespace

bool ShowMessageWindow(const std::string& title, const std::string& message) {
    const std::string wrapped = WrapLines(message, MESSAGE_COLUMNS);
    // Without a display there is nobody to tell; the caller has written to standard error already.
    const bool displayed = IsNamed("DISPLAY") || IsNamed("WAYLAND_DISPLAY");
    // A display can turn a window away for a moment, as an X server does while it resets once its last client
    // has gone, which may be the game's own window. SDL's reason would not say so: it names the first way
    // that it tried, not the one that failed last. So it is asked again, a number of times rather than for a
    // time, which a loaded machine could spend on one try.
    for (int attempt = 1; attempt <= MESSAGE_ATTEMPTS; ++attempt) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr) == 0)
            return true;
        if (!displayed) return true;
        SDL_Delay(MESSAGE_RETRY_MILLISECONDS);
    }
    return false;
}

std::string WrapLines(std::string_view text, std::size_t columns) {
    // A line holds at least one character, or a word would never get shorter.
    columns = std::max<std::size_t>(columns, 1);
    std::string wrapped;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        WrapLine(wrapped, text.substr(start, end - start), columns);
        if (end < text.size()) wrapped += '\n';
        start = end + 1;
    }
    return wrapped;
}

}  // namespace engine

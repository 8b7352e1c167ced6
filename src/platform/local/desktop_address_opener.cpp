/*
 * Checks an address, notes it in the trace and then hands it to SDL. A refused address is logged
 * as a warning and never reaches the trace.
 */
#include "platform/local/desktop_address_opener.h"

#include <algorithm>
#include <array>
#include <string>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/trace.h"

namespace platform {
namespace {

// The opener would as readily run a file, or take "--something" for an option.
bool IsSafeToOpen(std::string_view address) {
    constexpr std::array SCHEMES = {"https://", "http://", "mailto:", "market://"};
    return std::ranges::any_of(SCHEMES,
                               [address](const char* scheme) { return address.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
}

}  // namespace

bool DesktopAddressOpener::Open(std::string_view address) {
    if (!IsSafeToOpen(address)) {
        engine::LogWarning(fmt::format("\"{}\" is not a web, mail or store address", address));
        return false;
    }
    engine::AddTrace("open", address);
    // With real opening switched off, an accepted address counts as opened. SDL needs a terminated
    // string, which a view does not promise.
    if (!_reallyOpen || SDL_OpenURL(std::string(address).c_str()) == 0) return true;
    engine::LogError(fmt::format("cannot open an address: {}", SDL_GetError()));
    return false;
}

}  // namespace platform

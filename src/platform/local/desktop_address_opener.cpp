#include "platform/local/desktop_address_opener.h"

#include <algorithm>
#include <string>

#include <SDL_error.h>
#include <SDL_misc.h>
#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/trace.h"

namespace platform {
namespace {

// The opener would as readily run a file, or take "--something" for an option.
bool IsWebOrMail(std::string_view address) {
    const bool hasScheme =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    return hasScheme && std::ranges::none_of(address, [](unsigned char c) { return c < ' '; });
}

}  // namespace

bool DesktopAddressOpener::Open(std::string_view address) {
    if (!IsWebOrMail(address)) {
        engine::LogWarning(fmt::format("\"{}\" is not a web or mail address", address));
        return false;
    }
    engine::AddTrace("open", address);
    if (!_reallyOpen || SDL_OpenURL(std::string(address).c_str()) == 0) return true;
    engine::LogError(fmt::format("cannot open an address: {}", SDL_GetError()));
    return false;
}

}  // namespace platform

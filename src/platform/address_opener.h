#pragma once

#include <string_view>

namespace platform {

// Hands an address to the player's browser or mail program.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    // False when it is not an http, https or mailto address, or nothing could open it.
    virtual bool Open(std::string_view address) = 0;
};

}  // namespace platform

#pragma once

#include <string_view>

namespace platform {

/// Hands an address to the player's browser, mail program or store.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// False when it is not an web, mail or store address, or nothing could open it.
    virtual bool Open(std::string_view address) = 0;
};

}  // namespace platform

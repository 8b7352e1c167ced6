#pragma once

#include "platform/address_opener.h"

namespace platform {

/// Notes every address in the trace and, unless told to keep to that, passes it to the desktop as one
/// argument of its opener; no shell sees it.
class DesktopAddressOpener final : public AddressOpener {
public:
    explicit DesktopAddressOpener(bool reallyOpen) : _reallyOpen(reallyOpen) {}

    bool Open(std::string_view address) override;

private:
    bool _reallyOpen;
};

}  // namespace platform

#pragma once

#include <stdexcept>

/// An operation of the driver that cannot be carried out.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

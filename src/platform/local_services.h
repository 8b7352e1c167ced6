#pragma once

namespace platform {

/// Provides a local stand-in for every outside service to the current runtime; the base platform must be
/// installed already. Throws std::runtime_error with one line when a setting has no valid value.
void InstallLocalServices();

}  // namespace platform

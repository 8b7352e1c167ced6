#pragma once

/// Provides the interfaces through which core/ and data/ reach the subsystems above them.
void WireSubsystems();

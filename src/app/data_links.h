#pragma once

// Provides what the player's data needs from the layers above it, and the remote configuration's stand-in.
void WireData();

#pragma once

namespace engine {
class Console;
}

/// Adds the testers' commands, which change the player's records and the running game directly. Except for
/// CheatTime and StopEvent they leave the saving to the next ordinary save.
void AddCheatCommands(engine::Console& console);

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/types/game_mode.h"
#include "data/types/save_game_mode.h"

/// The profile's board save slots. Boards are stored under the names of the kinds of play; the forms that
/// take a GameMode only reach slots that older versions wrote.
namespace SaveUtils {

using Slots = std::vector<SaveGameMode>;

inline constexpr std::string_view KEY_GAMEPLAY = "GameData_";
inline constexpr std::string_view KEY_NUM_ADD = "NumAdd";
inline constexpr std::string_view KEY_BOARD = "board";

std::string SlotKey(GamePlay gamePlay);
std::string SlotKey(GameMode mode);

/// Writes the profile only when the slot is new; otherwise that is left to the caller.
void SaveGame(Slots& slots, std::string_view key, std::string json);

bool IsSaved(const Slots& slots, GamePlay gamePlay);
bool IsSaved(const Slots& slots, GameMode mode);

/// Empties the slot and writes the profile.
void DeleteSave(Slots& slots, std::string_view key);
void DeleteSave(Slots& slots, GamePlay gamePlay);
void DeleteSave(Slots& slots, GameMode mode);

/// The add-rows left in that play's saved board, or -1.
int GetNumAdd(GamePlay gamePlay);

/// Nothing unless the text is a JSON object.
std::optional<nlohmann::json> ParseToJObject(std::string_view text);

}  // namespace SaveUtils

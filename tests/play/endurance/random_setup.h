#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "play/endurance/dice.h"

// The circumstances that random play starts from.
namespace RandomSetup {

nlohmann::json Settings(Dice& dice);
nlohmann::json RemoteValues(Dice& dice, engine::DateTime now);
/// The profile of a player who is under way, often a win away from something; nothing for a fresh install.
std::optional<nlohmann::json> Profile(Dice& dice);
/// Sets the language and the screen.
void ChooseDevice(Dice& dice, LaunchOptions& options);
std::string Link(Dice& dice);

}  // namespace RandomSetup

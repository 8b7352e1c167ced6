#pragma once

#include <optional>
#include <string>
#include <vector>

/// Of a text written out once per interface language, the one in the player's. Nothing when the list
/// does not have exactly one entry for each language.
std::optional<std::string> TextInPlayersLanguage(const std::vector<std::string>& texts);

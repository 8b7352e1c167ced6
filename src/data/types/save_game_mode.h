#pragma once

#include <optional>
#include <string>

class RecordFields;

/// One board save slot of the profile. An empty or missing text means that it holds no board.
struct SaveGameMode {
    std::optional<std::string> mode{};  // the slot's key
    std::optional<std::string> save{};  // the board's JSON

    void ListFields(RecordFields& field);
};

#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

/// What the preference store in a data folder holds on disk now, read past the game that may be running on
/// it: what a process killed at this moment would leave behind. An object of every key, with the folder's
/// path taken off its front, and its value; a record's text is parsed, with the JSON texts inside it.
/// Throws when there is no store.
nlohmann::json ReadCommittedStore(const std::filesystem::path& dataFolder);

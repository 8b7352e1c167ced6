#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/temp_folder.h"

/// What the preference store in a data folder holds on disk now, read past the game that may be running on
/// it: what a process killed at this moment would leave behind. An object of every key, with the folder's
/// path taken off its front, and its value; a record's text is parsed, with the JSON texts inside it.
/// Throws when there is no store.
nlohmann::json ReadCommittedStore(const std::filesystem::path& dataFolder);

/// A copy of the store in a data folder as committed now, to be put back once the game on it has ended: the
/// end of a game writes what it had changed but not yet committed, which a process killed now would lose.
class CommittedStoreCopy {
public:
    explicit CommittedStoreCopy(const std::filesystem::path& dataFolder);
    /// Only while no game runs on the folder.
    void PutBack() const;

private:
    std::filesystem::path _store;
    TempFolder _copy;
};

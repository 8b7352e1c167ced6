#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

/// What may stand, in place of a file of the game's own, at a name that the game writes, beside a folder
/// outside the game's that holds the player's notes. Nothing that the game writes there may change the notes
/// or make the file that a dangling link leads to.
class OddEntries {
public:
    struct Entry {
        std::string name;
        std::function<void(const std::filesystem::path& at)> make;
    };

    static constexpr std::string_view NOTES = "the player's own notes\n";

    /// A link to the notes and one to nothing, a folder with something in it, a second name of the notes and
    /// a named pipe.
    std::vector<Entry> All() const;
    /// Before each entry is made: the notes as they were, and nothing where the dangling link leads.
    void Renew() const;
    std::string Notes() const { return _outside.Read("notes"); }
    bool SomethingWhereTheDanglingLinkLeads() const;

private:
    TempFolder _outside;
};

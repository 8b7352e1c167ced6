/*
 * Makes the entries that may stand where a file is expected, some of them leading into a folder
 * outside. Renew must run before an entry is made, as the hard link needs the notes to exist.
 */
#include "support/odd_entries.h"

#include <cerrno>
#include <system_error>

#include <sys/stat.h>

namespace fs = std::filesystem;

std::vector<OddEntries::Entry> OddEntries::All() const {
    const fs::path outside = _outside.Path();
    return {
        {"a link to a file elsewhere",
         [outside](const fs::path& at) { fs::create_symlink(outside / "notes", at); }},
        {"a dangling link", [outside](const fs::path& at) { fs::create_symlink(outside / "nothing", at); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
        {"a second name of a file elsewhere",
         [outside](const fs::path& at) { fs::create_hard_link(outside / "notes", at); }},
        {"a named pipe",
         [](const fs::path& at) {
             if (mkfifo(at.c_str(), 0600) != 0)
                 throw fs::filesystem_error("mkfifo", at, std::error_code(errno, std::generic_category()));
         }},
    };
}

void OddEntries::Renew() const {
    _outside.Write("notes", NOTES);
    fs::remove(_outside.Path() / "nothing");
}

bool OddEntries::SomethingWhereTheDanglingLinkLeads() const {
    // The status of the entry itself is asked, so even a dangling link there counts as something.
    return fs::exists(fs::symlink_status(_outside.Path() / "nothing"));
}

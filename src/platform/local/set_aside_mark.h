#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// Writes the mark of a set-aside that is about to move the store's files: it names each as it is found,
/// so that a start that ends halfway is finished by the next with these same files, and with no other that
/// has taken their place since. Throws std::filesystem::filesystem_error when a file cannot be looked at or
/// the mark cannot be written.
void WriteSetAsideMark(const std::filesystem::path& mark, const std::filesystem::path& store);

/// The ends of the store's files that are still where the mark found them and as it found them, in the
/// order in which it names them. Throws std::filesystem::filesystem_error when the mark cannot be read or a
/// file cannot be looked at: what is left to move is then not known.
std::vector<std::string> FilesLeftToMove(const std::filesystem::path& mark,
                                         const std::filesystem::path& store);

}  // namespace platform

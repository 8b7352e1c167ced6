#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// The ends of the names of a store's files, its companions before the store itself: the order in which
/// they are set aside.
std::vector<std::string> StoreFileEnds();

/// Writes the mark of a set-aside that is about to move the store's files: it names each as it is found,
/// so that a start that ends halfway is finished by the next with these same files, and with no other that
/// has taken their place since. False, with errno, when it cannot be written.
bool WriteSetAsideMark(const std::filesystem::path& mark, const std::filesystem::path& store);

/// The ends of the store's files that are still where the mark found them and as it found them.
std::vector<std::string> FilesLeftToMove(const std::filesystem::path& mark,
                                         const std::filesystem::path& store);

}  // namespace platform

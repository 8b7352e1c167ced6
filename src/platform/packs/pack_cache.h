#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Where downloaded packs are kept, by address and version. File names are hashes of the two, so nothing that
/// comes from outside can shape a path.
class PackCache {
public:
    explicit PackCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    std::filesystem::path FileFor(std::string_view address, std::string_view version) const;
    /// The files of that address, oldest first.
    std::vector<std::filesystem::path> Versions(std::string_view address) const;
    /// Deletes every cached version of the address but the file `keep`.
    void Evict(std::string_view address, const std::filesystem::path& keep = {}) const;

private:
    std::filesystem::path _folder;
};

}  // namespace platform

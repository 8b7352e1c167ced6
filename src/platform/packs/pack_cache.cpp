/*
 * Names cached packs by hash, so that the versions of one address share a prefix by which they can
 * be listed and removed without an index.
 */
#include "platform/packs/pack_cache.h"

#include <algorithm>

#include "platform/identifiers.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view EXTENSION = ".zip";

std::string Prefix(std::string_view address) {
    return Sha256(address).substr(0, 32) + '-';
}

}  // namespace

// The name has 53 characters whatever the input: 32, a dash, 16 and the extension.
fs::path PackCache::FileFor(std::string_view address, std::string_view version) const {
    return _folder / (Prefix(address) + Sha256(version).substr(0, 16) + std::string(EXTENSION));
}

std::vector<fs::path> PackCache::Versions(std::string_view address) const {
    const std::string prefix = Prefix(address);
    std::vector<fs::path> files;
    std::error_code error;
    // A folder that does not exist yet gives an empty list, not an exception.
    for (const auto& entry : fs::directory_iterator(_folder, error)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(prefix) && name.ends_with(EXTENSION)) files.push_back(entry.path());
    }
    std::ranges::sort(files, {}, [&error](const fs::path& file) { return fs::last_write_time(file, error); });
    return files;
}

void PackCache::Evict(std::string_view address, const fs::path& keep) const {
    // No listed path equals the default empty `keep`, so then none is spared.
    for (const fs::path& file : Versions(address)) {
        if (std::error_code ignored; file != keep) fs::remove(file, ignored);
    }
}

}  // namespace platform

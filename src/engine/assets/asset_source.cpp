/*
 * Serves asset files from a folder on disk and finds the folder that belongs to the running
 * program. Both lookups check the name before they touch the disk.
 */
#include "engine/assets/asset_source.h"

#include <algorithm>

#include "engine/base/whole_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Any ".." part is refused, so even "a/../b" finds nothing, while a name like "a..b" passes.
bool StaysInside(const fs::path& relative) {
    return !relative.is_absolute() && std::ranges::find(relative, "..") == relative.end();
}

}  // namespace

bool FolderAssets::Contains(std::string_view name) const {
    std::error_code error;
    return StaysInside(name) && fs::is_regular_file(_folder / name, error);
}

std::optional<std::string> FolderAssets::Read(std::string_view name) const {
    if (!StaysInside(name)) return std::nullopt;
    WholeFile read = ReadWholeFile(_folder / name);
    if (read.error) throw UnreadableFile{_folder / name, read.error};
    return std::move(read.bytes);
}

fs::path BuiltInAssetFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    // For a program in /usr/bin this lies under /usr/share.
    const fs::path installed = programFolder.parent_path() / "share/tessaly/assets";
    return fs::exists(installed, error) ? installed : programFolder / "assets";
}

const AssetSourcePtr& BuiltInAssets() {
    // Made once, so callers can compare a source with this pointer to recognise the built-in one.
    static const AssetSourcePtr ASSETS = std::make_shared<FolderAssets>(BuiltInAssetFolder());
    return ASSETS;
}

}  // namespace engine

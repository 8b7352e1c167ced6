#include "engine/assets/asset_source.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

bool FolderAssets::Contains(std::string_view name) const {
    const fs::path relative(name);
    if (relative.is_absolute() || std::ranges::find(relative, "..") != relative.end()) return false;
    std::error_code error;
    return fs::is_regular_file(_folder / relative, error);
}

std::optional<std::string> FolderAssets::Read(std::string_view name) const {
    if (!Contains(name)) return std::nullopt;
    const std::ifstream file(_folder / name, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

fs::path BuiltInAssetFolder() {
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = programFolder.parent_path() / "share/tessaly/assets";
    return fs::exists(installed, error) ? installed : programFolder / "assets";
}

const AssetSourcePtr& BuiltInAssets() {
    static const AssetSourcePtr ASSETS = std::make_shared<FolderAssets>(BuiltInAssetFolder());
    return ASSETS;
}

}  // namespace engine

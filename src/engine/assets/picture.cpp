#include "engine/assets/picture.h"

#include <map>

#include "engine/assets/svg_file.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"

namespace engine {
namespace {

/// One file per name, so that equal pictures compare equal and share their pixels. The built-in ones are
/// kept for the run; a pack's last only as long as something shows them.
struct LoadedPictures {
    std::map<std::pair<const AssetSource*, std::string>, std::weak_ptr<SvgFile>> byName;
    std::vector<std::shared_ptr<SvgFile>> builtIn;
};

std::shared_ptr<SvgFile> FindFile(std::string_view name, const AssetSourcePtr& source) {
    LoadedPictures withoutRun;
    LoadedPictures& loaded = Globals::Exists() ? Global<LoadedPictures>() : withoutRun;
    std::pair key(source.get(), std::string(name));
    if (const auto known = loaded.byName.find(key); known != loaded.byName.end()) {
        if (auto file = known->second.lock()) return file;
    }
    if (!source->Contains(SvgFile::FileName(name))) return nullptr;

    auto file = std::make_shared<SvgFile>(key.second, source);
    loaded.byName[std::move(key)] = file;
    if (source == BuiltInAssets()) loaded.builtIn.push_back(file);
    return file;
}

}  // namespace

Picture Picture::Load(std::string_view name, const AssetSourcePtr& source) {
    Picture picture;
    picture._file = FindFile(name, source);
    if (!picture && source != BuiltInAssets()) picture._file = FindFile(name, BuiltInAssets());
    if (!picture) LogError("There is no picture " + std::string(name));
    return picture;
}

std::string Picture::Name() const {
    return _file ? _file->Name() : std::string();
}

Vec2 Picture::Size() const {
    return _file ? _file->Size() : Vec2(0);
}

}  // namespace engine

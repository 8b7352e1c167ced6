#pragma once

#include <map>
#include <string>

#include "engine/assets/asset_source.h"

/// Layouts written in a test, over the game's own. Hand it to a LayoutLibrary. Its pictures are drawn as a
/// content pack's are; the game's own pictures are left to the built-in assets, so that they are drawn as
/// in the game.
class InlineLayouts : public engine::AssetSource {
public:
    explicit InlineLayouts(std::string name = "inline") : _name(std::move(name)) {}

    std::string Name() const override { return _name; }
    std::string Version() const override { return version; }

    bool Contains(std::string_view name) const override {
        return files.contains(name) || (!IsPicture(name) && engine::BuiltInAssets()->Contains(name));
    }

    std::optional<std::string> Read(std::string_view name) const override {
        if (const auto file = files.find(name); file != files.end()) return file->second;
        return IsPicture(name) ? std::nullopt : engine::BuiltInAssets()->Read(name);
    }

    std::map<std::string, std::string, std::less<>> files;
    std::string version;

private:
    std::string _name;

    static bool IsPicture(std::string_view name) { return name.starts_with("pictures/"); }
};

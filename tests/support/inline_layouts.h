#pragma once

#include <map>
#include <string>

#include "engine/assets/asset_source.h"

/// Layouts written in a test, over the game's own. Hand it to a LayoutLibrary.
class InlineLayouts : public engine::AssetSource {
public:
    bool Contains(std::string_view name) const override {
        return files.contains(name) || engine::BuiltInAssets()->Contains(name);
    }

    std::optional<std::string> Read(std::string_view name) const override {
        const auto file = files.find(name);
        return file == files.end() ? engine::BuiltInAssets()->Read(name) : file->second;
    }

    std::map<std::string, std::string, std::less<>> files;
};

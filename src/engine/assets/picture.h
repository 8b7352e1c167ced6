#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_source.h"
#include "engine/base/math.h"

namespace engine {

class SvgFile;

/// A picture, cheap to copy and parsed only when first drawn or measured. Empty by default.
class Picture {
public:
    Picture() = default;
    /// "pictures/<name>.svg" of `source`, or else of the built-in assets. A missing one is logged as an
    /// error and gives the empty picture.
    static Picture Load(std::string_view name, const AssetSourcePtr& source = BuiltInAssets());

    explicit operator bool() const { return _file != nullptr; }
    std::string Name() const;
    /// The width and height that the file gives itself.
    Vec2 Size() const;
    const std::shared_ptr<SvgFile>& File() const { return _file; }

    bool operator==(const Picture&) const = default;

private:
    std::shared_ptr<SvgFile> _file;
};

}  // namespace engine

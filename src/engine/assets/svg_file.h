#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_source.h"
#include "engine/base/math.h"

using cairo_t = struct _cairo;          // NOLINT(bugprone-reserved-identifier)
using RsvgHandle = struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// The file behind a Picture. It has no address of its own, so it can load nothing from outside.
class SvgFile {
public:
    SvgFile(std::string name, AssetSourcePtr source);

    static std::string FileName(std::string_view name) { return "pictures/" + std::string(name) + ".svg"; }

    const std::string& Name() const { return _name; }
    /// Different for every file that this process loads.
    uint64_t Id() const { return _id; }
    /// 1 x 1 when it cannot be parsed.
    Vec2 Size();
    /// Stretches it over `area`, y down.
    void Render(cairo_t* cairo, const Rect& area);

private:
    void Parse();

    std::string _name;
    AssetSourcePtr _source;
    uint64_t _id;
    std::optional<Vec2> _size;
    bool _broken = false;
    std::shared_ptr<RsvgHandle> _document;
};

}  // namespace engine

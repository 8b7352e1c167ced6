#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset_source.h"
#include "engine/assets/picture_worker.h"
#include "engine/assets/svg_document.h"
#include "engine/base/math.h"

namespace engine {

/// The file behind a Picture. It has no address of its own, so it can load nothing from outside.
///
/// The game's own pictures are read and drawn where they are asked for. A content pack's are read by the
/// run's PictureWorker and drawn by a process of their own, so that one that is slow or large to draw never
/// holds up a frame: it is not ready at first, and each size is drawn some frames after it is first asked
/// for. One that the worker refuses shows nothing for the rest of the run.
class SvgFile : public std::enable_shared_from_this<SvgFile> {
public:
    SvgFile(std::string name, AssetSourcePtr source);
    SvgFile(const SvgFile&) = delete;
    SvgFile& operator=(const SvgFile&) = delete;
    /// A pack's picture that nothing shows any more is not drawn ahead of those that are shown.
    ~SvgFile();

    static std::string FileName(std::string_view name) { return "pictures/" + std::string(name) + ".svg"; }

    const std::string& Name() const { return _name; }
    /// Different for every file that this process loads.
    uint64_t Id() const { return _id; }
    /// A pack's picture, which a process of its own draws.
    bool IsDrawnAway() const { return _away; }
    /// Whether its size is known, or that it cannot be read. A pack's picture is asked for when it is not.
    bool IsReady();
    /// 1 x 1 when it cannot be parsed, and a pack's picture until it is ready.
    Vec2 Size();
    /// Stretches it over `area`, y down. False when a pack's picture is not drawn at that size yet, which
    /// is then asked for.
    bool Render(cairo_t* cairo, const Rect& area);

    /// What the worker made of it.
    void Receive(PictureOutcome outcome);

private:
    struct Drawn {
        PicturePlacement placement;
        std::shared_ptr<const Bitmap> pixels;
    };

    void Parse();
    bool RenderAway(cairo_t* cairo, const Rect& area);
    void Ask(std::optional<PicturePlacement> placement);
    /// For the rest of the run: the worker has logged why.
    void Refuse();

    std::string _name;
    AssetSourcePtr _source;
    uint64_t _id;
    bool _away;
    std::optional<Vec2> _size;
    bool _broken = false;
    std::optional<SvgDocument> _document;
    // A pack's picture: what was asked for and not yet received, and pixels not yet shown.
    bool _measuring = false;
    std::optional<PicturePlacement> _asked;
    std::optional<Drawn> _drawn;
};

}  // namespace engine

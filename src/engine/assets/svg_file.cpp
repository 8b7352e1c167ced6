#include "engine/assets/svg_file.h"

#include <atomic>

#include <cairo.h>

#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

/// Where `area` falls on the pixels that `cairo` draws on: the corner of the part that shows, and the
/// placement of the picture on a bitmap of that part. Nothing when none of it shows.
std::optional<std::pair<IntVec2, PicturePlacement>> PlacementOn(cairo_t* cairo, const Rect& area) {
    Vec2 ends[2] = {area.min, area.max};
    for (Vec2& end : ends) {
        double x = end.x;
        double y = end.y;
        cairo_user_to_device(cairo, &x, &y);
        end = {x, y};
    }
    const Rect placed{glm::min(ends[0], ends[1]), glm::max(ends[0], ends[1])};
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // NOLINT(readability-isolate-declaration)
    cairo_clip_extents(cairo, &x0, &y0, &x1, &y1);
    cairo_restore(cairo);
    const Rect shown = placed.Intersection({{x0, y0}, {x1, y1}});
    if (shown.IsEmpty()) return std::nullopt;
    const IntVec2 corner(glm::floor(shown.min));
    const IntVec2 pixels = IntVec2(glm::ceil(shown.max)) - corner;
    const Vec2 offset(corner);
    return std::pair(corner, PicturePlacement{pixels, {placed.min - offset, placed.max - offset}});
}

}  // namespace

SvgFile::SvgFile(std::string name, AssetSourcePtr source)
    : _name(std::move(name)),
      _source(std::move(source)),
      _away(_source != BuiltInAssets() && Globals::Exists()) {
    static std::atomic<uint64_t> count = 0;
    _id = ++count;
}

SvgFile::~SvgFile() {
    if (!_away) return;
    if (auto* worker = FindService<PictureWorker>()) worker->Forget(_id);
}

bool SvgFile::IsReady() {
    if (!_away || _size || _broken) return true;
    // A drawing that was asked for brings the size too.
    if (!_measuring && !_asked) Ask(std::nullopt);
    return _broken;
}

Vec2 SvgFile::Size() {
    if (!_size && !_away) Parse();
    return _size.value_or(Vec2(1));
}

bool SvgFile::Render(cairo_t* cairo, const Rect& area) {
    if (_away) return RenderAway(cairo, area);
    Parse();
    // Its pixels are cached, and a parsed document is larger than they are: it is not kept.
    if (const auto document = std::exchange(_document, std::nullopt)) document->Render(cairo, area);
    return true;
}

void SvgFile::Receive(PictureOutcome outcome) {
    _measuring = false;
    if (!outcome.problem.empty() || outcome.refused) return Refuse();
    _size = outcome.size;
    if (!outcome.placement || !outcome.pixels) return;
    if (_asked && _asked->Matches(*outcome.placement)) _asked.reset();
    _drawn = Drawn{*outcome.placement, std::move(outcome.pixels)};
}

void SvgFile::Parse() {
    if (_document || _broken) return;
    SvgDocument::Parsed parsed = SvgDocument::Parse(_source->Read(FileName(_name)).value_or(""));
    if (!parsed.document) {
        _broken = true;
        return LogError("The picture " + _name + ' ' + parsed.problem);
    }
    _size = parsed.document->Size();
    _document = std::move(parsed.document);
}

bool SvgFile::RenderAway(cairo_t* cairo, const Rect& area) {
    if (_broken) return true;
    const auto wanted = PlacementOn(cairo, area);
    if (!wanted) return true;
    const auto& [corner, placement] = *wanted;
    if (_drawn && _drawn->placement.Matches(placement)) {
        // The raster cache keeps them from now on, as it keeps what the game's own pictures draw.
        std::exchange(_drawn, std::nullopt)->pixels->PaintOnto(cairo, corner);
        return true;
    }
    if (!_asked || !_asked->Matches(placement)) {
        Ask(placement);
    } else if (Globals::Exists()) {
        Global<PictureWorker>().Shown(_id);
    }
    return _broken;
}

void SvgFile::Ask(std::optional<PicturePlacement> placement) {
    if (!Globals::Exists()) return;
    // Refused already, perhaps while another file showed it: it is not drawn again.
    if (!Global<PictureWorker>().Add({weak_from_this(), _id, _source, _name, placement})) return Refuse();
    if (placement) {
        _asked = placement;
    } else {
        _measuring = true;
    }
}

void SvgFile::Refuse() {
    _broken = true;
    _measuring = false;
    _asked.reset();
    _drawn.reset();
}

}  // namespace engine

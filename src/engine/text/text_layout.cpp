/*
 * Shapes a text with Pango at one fixed size, shrinks it until it fits its room or reaches the
 * least size allowed, and places and paints the lines itself. The constructor does the measuring:
 * it calls Shape at falling sizes, then BalanceLines for centred text that wraps. Shape sets the
 * size, baselines and ink that CharacterBoxes and Paint read later. WrapAt alone changes only the
 * Pango layout, so a call to Shape has to follow before those values hold again.
 */
#include "engine/text/text_layout.h"

#include <optional>

#include <pango/pangocairo.h>

#include "engine/base/hash.h"
#include "engine/render/bitmap.h"
#include "engine/text/line_ink.h"
#include "engine/text/markup.h"

namespace engine {
namespace {

constexpr const char* FONT_FAMILIES = "Inter, Noto Sans Arabic, WenQuanYi Micro Hei";
/// Every text is shaped at this one size and scaled, so that few fonts are ever opened.
constexpr float SHAPING_SIZE = 64;
/// Where the baseline lies in a line as high as the font size, for capitals to sit in its middle.
constexpr float BASELINE = 0.864f;
constexpr float SHRINK_STEP = 0.94f;
// Each step halves a range that starts at half the room's width, so three steps leave a sixteenth
// of that width.
constexpr int BALANCING_STEPS = 3;
/// How far a mark keeps from the ink of the next line or the last, as a part of the font size: farther than
/// from its own letter, so that it is read with the right word.
constexpr float MARK_CLEARANCE = 0.15f;

PangoContext* NewContext(PangoDirection direction) {
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Unhinted, so that the measures hold at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // Positions rounded at the shaping size would space the glyphs unevenly once scaled.
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_base_dir(context, direction);
    return context;
}

/// A text with any Arabic in it reads from the right, even if it starts with a name or a number.
PangoContext* ContextFor(const std::string& text, bool rightToLeft) {
    // Both are made on first use and kept for the life of the process, one for each base
    // direction.
    static PangoContext* const LEFT_TO_RIGHT = NewContext(PANGO_DIRECTION_LTR);
    static PangoContext* const RIGHT_TO_LEFT = NewContext(PANGO_DIRECTION_RTL);
    if (rightToLeft) return RIGHT_TO_LEFT;
    for (const char* next = text.c_str(); *next != 0; next = g_utf8_next_char(next)) {
        if (g_unichar_get_script(g_utf8_get_char(next)) == G_UNICODE_SCRIPT_ARABIC) return RIGHT_TO_LEFT;
    }
    return LEFT_TO_RIGHT;
}

float FromPango(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

int ToPango(float length) {
    return static_cast<int>(length * PANGO_SCALE);
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style, Vec2 room)
    : _style(style), _room(room) {
    const Markup markup = Markup::Parse(text, style.markup);
    _hasColors = markup.hasColors;
    _layout.reset(pango_layout_new(ContextFor(markup.plain, style.rightToLeft)), g_object_unref);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family_static(font, FONT_FAMILIES);
    pango_font_description_set_weight(font, static_cast<PangoWeight>(style.weight));
    pango_font_description_set_absolute_size(font, SHAPING_SIZE * PANGO_SCALE);
    pango_layout_set_font_description(_layout.get(), font);
    pango_font_description_free(font);
    // Otherwise Pango would take the direction of each paragraph from its own letters and not from
    // the context.
    pango_layout_set_auto_dir(_layout.get(), FALSE);
    pango_layout_set_markup(_layout.get(), markup.pango.c_str(), -1);

    // The clamp keeps the size from growing or reaching zero. From 40 with a minScale of 0.5, the
    // sizes tried are 40, 37.6, about 35.3 and so on, with exactly 20 as the last resort.
    const float smallest = style.size * std::clamp(style.minScale, 0.1f, 1.f);
    const float wrapWidth = style.wrap ? room.x : 0;
    Shape(style.size, wrapWidth);
    while (!Fits() && _fontSize > smallest) Shape(std::max(_fontSize * SHRINK_STEP, smallest), wrapWidth);
    if (style.wrap && style.align == TextAlign::Center && Fits()) BalanceLines();
    // The colour handed to Paint is not part of the key.
    _key = HashOf(markup.pango, _fontSize, _size, style.weight, style.align, style.outline,
                  style.outlineColor, style.rightToLeft);
}

int TextLayout::MissingGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(_layout.get());
}

std::vector<Rect> TextLayout::CharacterBoxes() const {
    std::vector<Rect> boxes;
    const char* text = pango_layout_get_text(_layout.get());
    for (size_t index = 0; index < _baselines.size(); ++index) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(_layout.get(), static_cast<int>(index));
        const float middle = _baselines[index].y - (BASELINE - 0.5f) * _fontSize;
        const float reach = _lineSpacing / 2;
        // The outer lines reach to the edge of the ink; between lines the boxes meet halfway,
        // leaving no gap.
        const float top = index == 0 ? _ink.min.y : middle - reach;
        const float bottom = index + 1 == _baselines.size() ? _ink.max.y : middle + reach;

        const char* end = text + line->start_index + line->length;
        for (const char* next = text + line->start_index; next < end; next = g_utf8_next_char(next)) {
            const gunichar character = g_utf8_get_char(next);
            // Such characters get no box, so the result cannot be matched to the text by index.
            if (g_unichar_isspace(character) || g_unichar_iszerowidth(character)) continue;
            int leading = 0;
            int trailing = 0;
            // The index is in bytes from the start of the whole text, not of the line.
            pango_layout_line_index_to_x(line, static_cast<int>(next - text), FALSE, &leading);
            pango_layout_line_index_to_x(line, static_cast<int>(next - text), TRUE, &trailing);
            const auto at = [&](int x) { return _baselines[index].x + FromPango(x) * _unit; };
            // In right-to-left text the leading edge is the right one, hence min and max.
            boxes.push_back(
                {{at(std::min(leading, trailing)), top}, {at(std::max(leading, trailing)), bottom}});
        }
    }
    return boxes;
}

void TextLayout::Paint(cairo_t* cairo, Color color) const {
    // From here on lengths are in shaping units: at a font size of 32 the unit is 0.5, so
    // positions and widths are divided by it. The scale is still set on `cairo` when this returns.
    cairo_scale(cairo, _unit, _unit);
    const auto eachLine = [&](void (*draw)(cairo_t*, PangoLayoutLine*)) {
        for (size_t index = 0; index < _baselines.size(); ++index) {
            cairo_move_to(cairo, _baselines[index].x / _unit, _baselines[index].y / _unit);
            draw(cairo, pango_layout_get_line_readonly(_layout.get(), static_cast<int>(index)));
        }
    };
    if (_style.outline > 0) {
        eachLine(pango_cairo_layout_line_path);
        SetSourceColor(cairo, _style.outlineColor);
        // A stroke runs along the middle of the path, and the letters painted later cover its
        // inner half: an outline of 3 needs a stroke of 6.
        cairo_set_line_width(cairo, 2 * _style.outline / _unit);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    SetSourceColor(cairo, color);
    // Bare paths carry no span colours, so coloured text is drawn by Pango itself.
    if (_hasColors) return eachLine(pango_cairo_show_layout_line);
    // As outlines, because glyph bitmaps would be placed on whole pixels and spaced unevenly.
    eachLine(pango_cairo_layout_line_path);
    cairo_fill(cairo);
}

// Wraps at about the least width that takes no further line, so that no word is left alone on the last.
void TextLayout::BalanceLines() {
    const int lines = pango_layout_get_line_count(_layout.get());
    const std::string_view text = pango_layout_get_text(_layout.get());
    if (lines <= std::ranges::count(text, '\n') + 1) return;

    float enough = _room.x;
    float tooLittle = enough / 2;
    for (int step = 0; step < BALANCING_STEPS; ++step) {
        // `enough` stays a width that keeps the line count. In a room 400 wide the first try is
        // 300; if that holds, the next is 250, otherwise 350.
        const float width = (enough + tooLittle) / 2;
        WrapAt(width);
        (pango_layout_get_line_count(_layout.get()) > lines ? tooLittle : enough) = width;
    }
    // The last try may have been too narrow, and the tries updated no measures.
    Shape(_fontSize, enough);
}

void TextLayout::WrapAt(float width) {
    // A width of -1 turns wrapping off. The extra unit makes up for the fraction cut off by the
    // cast, so that a line just as wide as `width` is not broken.
    pango_layout_set_width(_layout.get(), width > 0 ? static_cast<int>(width / _unit * PANGO_SCALE) + 1 : -1);
}

void TextLayout::Shape(float fontSize, float wrapWidth) {
    _fontSize = fontSize;
    _unit = fontSize / SHAPING_SIZE;
    WrapAt(wrapWidth);

    const int count = pango_layout_get_line_count(_layout.get());
    std::vector<std::pair<PangoRectangle, PangoRectangle>> extents(static_cast<size_t>(count));
    _size.x = 0;
    for (int index = 0; index < count; ++index) {
        auto& [ink, logical] = extents[static_cast<size_t>(index)];
        pango_layout_line_get_extents(pango_layout_get_line_readonly(_layout.get(), index), &ink, &logical);
        _size.x = std::max(_size.x, FromPango(logical.width) * _unit);
    }
    std::vector<float> lefts;
    lefts.reserve(extents.size());
    for (const auto& [ink, logical] : extents)
        lefts.push_back((_size.x - FromPango(logical.width) * _unit) * AlignedFraction(_style.align));
    // Needs the left edges, since the alignment decides which glyphs lie above each other.
    _lineSpacing = LineSpacing(lefts);
    // The first line counts as the font size: three lines at size 40 with a spacing of 50 are 140
    // high.
    _size.y = fontSize + _lineSpacing * static_cast<float>(count - 1);

    _baselines.clear();
    _ink = {{0, 0}, _size};
    for (const auto& [ink, logical] : extents) {
        const Vec2 baseline(lefts[_baselines.size()],
                            fontSize * BASELINE + _lineSpacing * static_cast<float>(_baselines.size()));
        _baselines.push_back(baseline);
        _ink = _ink.Union(Rect::FromSize(baseline + Vec2(FromPango(ink.x), FromPango(ink.y)) * _unit,
                                         Vec2(FromPango(ink.width), FromPango(ink.height)) * _unit));
    }
    _ink = _ink.Grown(_style.outline + fontSize / 20);
}

// One distance for all lines, so that a paragraph keeps an even grey.
float TextLayout::LineSpacing(const std::vector<float>& lefts) const {
    const float lineHeight = _style.lineHeight * _fontSize;
    if (lefts.size() < 2) return lineHeight;
    const int clearance = ToPango(MARK_CLEARANCE * SHAPING_SIZE);
    int needed = 0;
    std::optional<LineInk> above;
    for (size_t index = 0; index < lefts.size(); ++index) {
        LineInk line(pango_layout_get_line_readonly(_layout.get(), static_cast<int>(index)),
                     ToPango(lefts[index] / _unit));
        if (above) needed = std::max(needed, above->LeastSpacingAbove(line, clearance));
        above = std::move(line);
    }
    // Colliding ink can widen the spacing of the style but not narrow it.
    return std::max(lineHeight, FromPango(needed) * _unit);
}

bool TextLayout::Fits() const {
    // Allows an overrun of a fiftieth of the font size, 0.8 at size 40. A room of zero or less
    // sets no limit in that direction.
    const Vec2 needed = _size - _fontSize / 50;
    return (_room.x <= 0 || needed.x <= _room.x) && (_room.y <= 0 || needed.y <= _room.y);
}

}  // namespace engine

/*
 * Turns the glyphs of a shaped line into ink boxes and compares the boxes of two lines, pair by
 * pair, to find how close their baselines may come.
 */
#include "engine/text/line_ink.h"

#include <algorithm>

#include <pango/pango.h>

namespace engine {

LineInk::LineInk(PangoLayoutLine* line, int left) {
    int x = left;
    for (const GSList* run = line->runs; run != nullptr; run = run->next) {
        const auto* glyphItem = static_cast<const PangoGlyphItem*>(run->data);
        const PangoGlyphString* glyphs = glyphItem->glyphs;
        for (int index = 0; index < glyphs->num_glyphs; ++index) {
            const PangoGlyphInfo& glyph = glyphs->glyphs[index];
            PangoRectangle ink{};
            if (glyph.glyph != PANGO_GLYPH_EMPTY)
                pango_font_get_glyph_extents(glyphItem->item->analysis.font, glyph.glyph, &ink, nullptr);
            if (ink.width > 0 && ink.height > 0) {
                const int glyphLeft = x + glyph.geometry.x_offset + ink.x;
                const int glyphTop = glyph.geometry.y_offset + ink.y;
                // A mark takes no room of its own on the line: the shaper places it over its letter.
                _boxes.push_back({glyphLeft, glyphTop, glyphLeft + ink.width, glyphTop + ink.height,
                                  glyph.geometry.width == 0});
            }
            // Spaces move the pen too, though they leave no box.
            x += glyph.geometry.width;
        }
    }
}

int LineInk::LeastSpacingAbove(const LineInk& below, int markClearance) const {
    int spacing = 0;
    for (const Box& upper : _boxes) {
        for (const Box& lower : below._boxes) {
            const int clearance = upper.mark || lower.mark ? markClearance : 0;
            // Only boxes that share some width can collide. An upper box reaching 200 below its
            // baseline and a lower one reaching 700 above its own need 900, or 1000 if one is a
            // mark and the clearance is 100.
            if (lower.left < upper.right + clearance && upper.left < lower.right + clearance)
                spacing = std::max(spacing, upper.bottom - lower.top + clearance);
        }
    }
    return spacing;
}

}  // namespace engine

#pragma once

#include <vector>

using PangoLayoutLine = struct _PangoLayoutLine;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// Where the glyphs of one laid-out line put ink, a box per glyph, in Pango units from the left end of its
/// baseline, y down. Marks (a tanween, a shadda) are told apart, because they stand above or below their
/// letters.
class LineInk {
public:
    /// `left` moves the line to the right, as its alignment does.
    LineInk(PangoLayoutLine* line, int left);

    /// The least distance between this line's baseline and that of the line `below` at which no ink of the
    /// two touches and no mark comes within `markClearance` of the other line's ink.
    int LeastSpacingAbove(const LineInk& below, int markClearance) const;

private:
    struct Box {
        int left, top, right, bottom;
        bool mark;
    };

    std::vector<Box> _boxes;
};

}  // namespace engine

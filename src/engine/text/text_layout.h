#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/text_style.h"

using cairo_t = struct _cairo;            // NOLINT(bugprone-reserved-identifier)
using PangoLayout = struct _PangoLayout;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// A text shaped, broken into lines and shrunk to fit. Its measures are in the label's units, from the top
/// left of the block of lines, y down.
class TextLayout {
public:
    /// A side of `room` that is 0 sets no limit. `style.align` is Left, Center or Right.
    TextLayout(const std::string& text, const TextStyle& style, Vec2 room);

    Vec2 Room() const { return _room; }
    Vec2 Size() const { return _size; }
    float FontSize() const { return _fontSize; }
    /// All that Paint may touch.
    const Rect& Ink() const { return _ink; }
    bool Overflows() const { return !Fits(); }
    /// Whether it has colours of its own, so that it cannot be painted white and tinted.
    bool HasOwnColors() const { return _hasColors || _style.outline > 0; }
    /// The characters that no installed font has.
    int MissingGlyphs() const;
    /// Equal keys promise equal glyphs in equal places.
    uint64_t Key() const { return _key; }
    /// A strip of the ink for each character that is not blank, in reading order.
    std::vector<Rect> CharacterBoxes() const;

    void Paint(cairo_t* cairo, Color color) const;

private:
    /// A width of 0 does not wrap.
    void Shape(float fontSize, float wrapWidth);
    void WrapAt(float width);
    void BalanceLines();
    /// The layout's line height, or more where the ink of two lines would come too near.
    float LineSpacing(const std::vector<float>& lefts) const;
    bool Fits() const;

    TextStyle _style;
    Vec2 _room;
    std::shared_ptr<PangoLayout> _layout;
    bool _hasColors = false;
    /// Label units per unit of the Pango layout.
    float _unit = 1;
    float _fontSize = 0;
    /// Between one baseline and the next.
    float _lineSpacing = 0;
    /// The left end of each line's baseline.
    std::vector<Vec2> _baselines;
    Vec2 _size{0};
    Rect _ink;
    uint64_t _key = 0;
};

}  // namespace engine

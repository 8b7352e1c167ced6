#pragma once

#include <optional>

#include "engine/draw/graphic.h"

namespace engine {

/// The shape and trimmings of a Box, in its node's units.
struct BoxStyle {
    /// At most half the shorter side is used, so a large one gives a pill or a disc.
    float radius = 0;
    /// The face fades from the box's colour at the top to this at the bottom.
    std::optional<Color> gradient;
    /// The height of the darker lower edge of a raised face, inside the rectangle.
    float edge = 0;
    /// A darker shade of the face unless given.
    std::optional<Color> edgeColor;
    float border = 0;
    Color borderColor;
    /// Only the border is drawn, in the box's colour.
    bool hollow = false;
    /// How far the soft shadow reaches beyond the rectangle, and how far down it is moved.
    float shadow = 0;
    float shadowOffset = 0;
    Color shadowColor{0.3f, 0.22f, 0.1f, 0.16f};

    void Describe(Fields& fields);
    bool operator==(const BoxStyle&) const = default;
};

/// A rectangle with round corners: panels, buttons, pills, discs, backdrops. The colour is the face's;
/// its alpha fades the trimmings too.
class Box : public Graphic {
public:
    const BoxStyle& Style() const { return _style; }
    void SetStyle(const BoxStyle& style) { SetVisibleValue(_style, style); }

    void Draw(Brush& brush) const override;
    void Describe(Fields& fields) override;

private:
    BoxStyle _style;
};

}  // namespace engine

#pragma once

#include "engine/base/color.h"

namespace engine {

class Fields;

/// Start and End swap sides in a right-to-left language.
enum class TextAlign { Left, Center, Right, Start, End };
enum class VerticalAlign { Top, Middle, Bottom };

/// How much of the spare room lies to the left of, or above, the text.
template <class Align>
constexpr float AlignedFraction(Align align) {
    return static_cast<float>(align) / 2;
}

/// Sizes are in the units of the label's node.
struct TextStyle {
    float size = 48;
    /// A text that does not fit shrinks, down to this part of `size`.
    float minScale = 0.6f;
    /// 400 regular, 600 semi-bold, 700 bold, 800 extra bold.
    int weight = 600;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Whether tags are read; off for what a player typed.
    bool markup = true;
    /// Reads from the right even when nothing in it is Arabic, as a label of a right-to-left language does.
    /// Otherwise the text decides: with any Arabic it reads from the right.
    bool rightToLeft = false;
    /// The distance between baselines, as a factor of `size`.
    float lineHeight = 1.25f;
    float outline = 0;
    Color outlineColor = Color::Black();

    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine

#include <gtest/gtest.h>

#include "engine/render/bitmap.h"
#include "engine/text/text_layout.h"

namespace {

using engine::TextLayout;
using engine::TextStyle;

TextStyle Body() {
    TextStyle style;
    style.size = 54;
    style.weight = 600;
    return style;
}

/// The least clear height, over the columns, between the red ink above and the blue ink below.
float LeastGapBetweenRedAndBlue(const TextLayout& layout) {
    engine::Bitmap bitmap(engine::IntVec2(layout.Ink().max) + 1);
    bitmap.Paint([&layout](cairo_t* cairo) { layout.Paint(cairo, engine::Color::Black()); });
    float least = 1e9f;
    for (int x = 0; x < bitmap.Size().x; ++x) {
        int redBottom = -1;
        int blueTop = -1;
        for (int y = 0; y < bitmap.Size().y; ++y) {
            const engine::Color color = bitmap.ColorAt(x, y);
            if (color.a < 0.25f) continue;
            if (color.r > color.b) redBottom = y;
            if (color.b > color.r && blueTop < 0) blueTop = y;
        }
        if (redBottom >= 0 && blueTop >= 0) least = std::min(least, static_cast<float>(blueTop - redBottom));
    }
    return least;
}

// A tanween over a final taa marbuta stands higher than any letter. In a line under another it must keep
// clear of the dots below that line, or it reads as a mark of the words above.
TEST(WrappedText, KeepsTheMarksOfALineClearOfTheLineAbove) {
    const TextLayout twoLines(
        "<color=#FF0000>تبدأ فعالية ليلة الفوانيس بعد</color>\n<color=#0000FF>13 ساعةً 59 دقيقةً</color>",
        Body(), {900, 0});
    EXPECT_GT(LeastGapBetweenRedAndBlue(twoLines), 0.1f * Body().size);
}

TEST(WrappedText, SetsLinesThatKeepClearAnywayAtTheLineHeight) {
    for (const char* text : {"Level 5\ncompleted", "Niveau terminé\nÉtape suivante", "المستوى\nمكتمل"}) {
        const TextLayout layout(text, Body(), {900, 0});
        EXPECT_FLOAT_EQ(layout.Size().y, Body().size * (1 + Body().lineHeight)) << text;
    }
}

}  // namespace

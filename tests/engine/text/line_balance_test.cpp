/*
 * Wraps one ten-word text twice in a room slightly narrower than its single line, flush left and
 * then centred, and compares the two blocks.
 */
#include <gtest/gtest.h>

#include "engine/text/text_layout.h"

namespace {

TEST(CentredText, LeavesNoWordAloneOnItsLastLine) {
    const std::string text = "one two three four five six seven eight nine ten";
    engine::TextStyle style;
    style.wrap = true;
    const float whole = engine::TextLayout(text, style, {0, 0}).Size().x;
    const engine::Vec2 room(whole * 0.97f, 0);

    style.align = engine::TextAlign::Left;
    const engine::Vec2 flush = engine::TextLayout(text, style, room).Size();
    style.align = engine::TextAlign::Center;
    const engine::Vec2 centred = engine::TextLayout(text, style, room).Size();
    EXPECT_GT(flush.x, whole * 0.85f);
    EXPECT_LT(centred.x, whole * 0.65f);
    // Equal heights show that the narrower centred block took no additional line.
    EXPECT_EQ(centred.y, flush.y);
}

}  // namespace

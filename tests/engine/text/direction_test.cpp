#include <gtest/gtest.h>

#include "engine/text/text_layout.h"

namespace {

// The final "!" belongs to the direction of the whole text, so it shows on the side where that text ends.
TEST(TextDirection, ALatinTextMarkedRightToLeftEndsOnTheLeft) {
    engine::TextStyle style;
    const auto endsLeftOfItsStart = [&style] {
        const std::vector<engine::Rect> boxes = engine::TextLayout("Skip!", style, {0, 0}).CharacterBoxes();
        return boxes.back().max.x <= boxes.front().min.x;
    };
    EXPECT_FALSE(endsLeftOfItsStart());
    style.rightToLeft = true;
    EXPECT_TRUE(endsLeftOfItsStart());
}

}  // namespace

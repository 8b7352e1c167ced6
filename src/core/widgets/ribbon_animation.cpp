/*
 * Drops two ribbons from above the screen and then unrolls a third piece. Setup must run once
 * before each FallDown: it lifts the ribbons by one screen height, and FallDown takes the same
 * height off again.
 */
#include "core/widgets/ribbon_animation.h"

#include "engine/base/screen.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"

namespace {

constexpr float FIRST_FALL_SECONDS = 0.75f;
constexpr float SECOND_FALL_SECONDS = 1;
constexpr float UNROLL_SECONDS = 0.4f;

}  // namespace

REGISTER_COMPONENT(RibbonAnimation);

void RibbonAnimation::Describe(engine::Fields& fields) {
    fields("ribbonHighScoreItems", ribbonHighScoreItems)("EaseCurve", EaseCurve);
}

void RibbonAnimation::Setup() {
    // The order in the layout matters: the first two pieces fall, and the third unrolls.
    const auto& [first, second, unrolled] = ribbonHighScoreItems;
    for (const auto& piece : {first, second}) {
        piece->SetAnchoredPosition(piece->AnchoredPosition() + engine::Vec2(0, engine::Screen().height));
    }
    // Flat but at full width, because FallDown animates only the y scale.
    unrolled->SetLocalScale({1, 0});
}

engine::Tween RibbonAnimation::FallDown() {
    const auto fall = [this](engine::Node& piece, float seconds) {
        // Worked out when FallDown is called, not when the piece starts to move. On a screen 1920
        // high, a piece laid out at 100 is lifted to 2020 and lands at 100.
        const float landing = piece.AnchoredPosition().y - engine::Screen().Size().y;
        return engine::tween::AnchoredMoveY(piece, landing, seconds).SetEase(EaseCurve);
    };
    const auto& [first, second, unrolled] = ribbonHighScoreItems;
    // Both falls start together, and the unrolling waits for the longer one: it runs from 1 to 1.4
    // seconds.
    return engine::Sequence(*this)
        .Append(fall(*first, FIRST_FALL_SECONDS))
        .Join(fall(*second, SECOND_FALL_SECONDS))
        .Append(engine::tween::ScaleY(*unrolled, 1, UNROLL_SECONDS).SetEase(engine::Ease::OutBack));
}

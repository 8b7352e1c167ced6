/*
 * Brings a title in piece by piece and fades it out. SetupTitle comes first and leaves the pieces
 * with neither size nor opacity, so they appear only once both ScaleContinuouslyTitle and
 * ShowTitle have been called.
 */
#include "core/widgets/multi_image_title.h"

#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"

namespace {

constexpr float POP_SECONDS = 0.08f;
constexpr float PIECE_FADE_SECONDS = 0.3f;
constexpr float GROUP_FADE_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(MultiImageTitle);

void MultiImageTitle::Describe(engine::Fields& fields) {
    fields("loseTitle", loseTitle);
}

void MultiImageTitle::SetupTitle() {
    for (const auto& piece : loseTitle) {
        piece->GetNode().SetLocalScale(0);
        piece->SetAlpha(0);
    }
    // Undoes an earlier FadeTitle, which leaves the group at 0 and would hide the pieces whatever
    // their own alpha.
    GetNode().GetOrAdd<engine::CanvasGroup>().SetAlpha(1);
}

engine::Tween MultiImageTitle::ScaleContinuouslyTitle() {
    engine::Sequence sequence(*this);
    for (const auto& piece : loseTitle) {
        // Appended, so the times add up: five pieces take 0.4 seconds.
        sequence.Append(
            engine::tween::Scale(piece->GetNode(), 1, POP_SECONDS).SetEase(engine::Ease::OutBack));
    }
    return sequence;
}

engine::Tween MultiImageTitle::FadePieces(float alpha) {
    // These run on their own, so a caller that needs them finished must allow for
    // PIECE_FADE_SECONDS itself.
    for (const auto& piece : loseTitle) engine::tween::Fade(*piece, alpha, PIECE_FADE_SECONDS);
    return engine::Sequence(*this);
}

engine::Tween MultiImageTitle::FadeTitle() {
    return engine::tween::Fade(GetNode().GetOrAdd<engine::CanvasGroup>(), 0, GROUP_FADE_SECONDS);
}

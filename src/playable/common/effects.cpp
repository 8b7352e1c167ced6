/*
 * Two tween effects on a node: a looping glow for a highlight, and a one-off score label that
 * destroys itself at the end.
 */
#include "playable/common/effects.h"

#include "engine/scene/node.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/label.h"

namespace PlayableAds {
namespace {

namespace tween = engine::tween;
using engine::Ease;

constexpr float GLOW_LOW = 0.5f;
constexpr float GLOW_SECONDS = 2;
constexpr float SCORE_GROW_SECONDS = 0.2f;

}  // namespace

void SetGlowing(engine::Graphic& highlight, bool on) {
    // Ends the fade of an earlier call, so that two endless loops don't compete for the same
    // alpha.
    tween::Kill(highlight);
    highlight.GetNode().SetActive(on);
    if (!on) return;
    const engine::Curve easeCurve{{{0, 0}, {1, 1}}};
    highlight.SetAlpha(GLOW_LOW);
    tween::Fade(highlight, 1, GLOW_SECONDS).SetEase(easeCurve).SetLoops(-1, engine::LoopType::Yoyo);
}

engine::Sequence PopScore(engine::Label& label, int score, float scale) {
    engine::Node& node = label.GetNode();
    label.SetText("+" + std::to_string(score));
    label.SetAlpha(0);
    node.SetLocalScale(0);
    node.SetActive(true);

    engine::Sequence pop(node);
    // Full size at 0.2 seconds, still until 0.5, gone at 1. The end height is worked out from the
    // node's position right now, so the label must be placed before this call.
    pop.Insert(0, tween::Scale(node, scale, SCORE_GROW_SECONDS).SetEase(Ease::InQuad))
        .Insert(0, tween::Fade(label, 1, SCORE_GROW_SECONDS).SetEase(Ease::InQuad))
        .Insert(SCORE_RISE_AT,
                tween::MoveY(node, node.Position().y + 1, SCORE_RISE_SECONDS).SetEase(Ease::InQuad))
        .Insert(SCORE_RISE_AT, tween::Fade(label, 0, SCORE_RISE_SECONDS).SetEase(Ease::InQuad))
        .OnComplete([&node] { node.Destroy(); });
    return pop;
}

}  // namespace PlayableAds

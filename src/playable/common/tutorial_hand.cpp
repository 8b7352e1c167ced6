/*
 * Runs the tutorial hand as one endless tween sequence on its own node. Both play methods go
 * through Begin, which resets the node and adds the first tap, and then append what follows it.
 * The sequence is shared state: starting or hiding the hand kills the one before.
 */
#include "playable/common/tutorial_hand.h"

#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"

namespace PlayableAds {
namespace {

namespace tween = engine::tween;
using engine::Ease;

constexpr float APPEAR_SECONDS = 0.25f;
constexpr float PRESS_SECONDS = 0.15f;
constexpr float PRESS_SCALE = 1.2f;
constexpr float VANISH_SECONDS = 0.5f;
constexpr float MOVE_SECONDS = 0.1f;
constexpr float REST_SECONDS = 0.15f;

}  // namespace

REGISTER_COMPONENT(TutorialHand);

void TutorialHand::PlayTutorialOneHand(engine::Vec2 position) {
    Begin(position);
    _handTween.AppendInterval(REST_SECONDS);
}

void TutorialHand::PlayTutorialHand(engine::Vec2 first, engine::Vec2 second) {
    Begin(first);
    // The tap before this ends with the hand faded out, so it travels to the second cell unseen.
    _handTween.Append(tween::Move(GetNode(), second, MOVE_SECONDS).SetEase(Ease::InQuad));
    AppendTap();
    _handTween.AppendInterval(REST_SECONDS);
}

void TutorialHand::HideTutorialHand() {
    _handTween.Kill();
    GetNode().SetActive(false);
}

void TutorialHand::Begin(engine::Vec2 position) {
    _handTween.Kill();
    engine::Node& node = GetNode();
    node.SetActive(true);
    node.SetPosition(position);
    node.SetLocalScale(1);
    // Each tap fades in, so the first one has to start from an invisible hand.
    node.GetOrAdd<engine::Image>().SetAlpha(0);
    _handTween = engine::Sequence(*this);
    _handTween.SetLoops(-1);
    AppendTap();
}

void TutorialHand::AppendTap() {
    auto& image = GetNode().GetOrAdd<engine::Image>();
    // The fade-out starts together with the release and outlasts it, so a tap takes 0.25 + 0.15 +
    // 0.5 = 0.9 seconds.
    _handTween.Append(tween::Fade(image, 1, APPEAR_SECONDS).SetEase(Ease::InQuad))
        .Append(tween::Scale(GetNode(), PRESS_SCALE, PRESS_SECONDS))
        .Append(tween::Scale(GetNode(), 1, PRESS_SECONDS))
        .Join(tween::Fade(image, 0, VANISH_SECONDS).SetEase(Ease::InQuad));
}

}  // namespace PlayableAds

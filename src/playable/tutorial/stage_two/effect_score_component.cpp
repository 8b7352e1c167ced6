/*
 * Plays three animations side by side: a big star that flashes, a small star that flies off and
 * fades, and the score popping up. PlayAnimScore first turns, places and activates the effect,
 * then starts them all.
 */
#include "playable/tutorial/stage_two/effect_score_component.h"

#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/label.h"
#include "playable/common/effects.h"

namespace PlayableAds::Tutorial {
namespace {

namespace tween = engine::tween;
using engine::Ease;

constexpr float FLASH_SECONDS = 0.25f;
constexpr float FLASH_OVERSHOOT = 0.04f;
constexpr float FLIGHT_SECONDS = 0.7f;
constexpr float TURN_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 0.2f;

}  // namespace

REGISTER_COMPONENT(EffectScoreComponent);

void EffectScoreComponent::Describe(engine::Fields& fields) {
    fields("_txtNumber", _txtNumber)("_spImage", _spImage)("_spStarBig", _spStarBig);
    fields("_spStarSmall", _spStarSmall)("_goalSmall", _goalSmall)("_nodeEffect", _nodeEffect);
}

void EffectScoreComponent::rotateEffect(float angle) {
    _nodeEffect->SetRotation(angle);
}

void EffectScoreComponent::PlayAnimScore(engine::Vec2 localPosition, int score, float angle) {
    rotateEffect(angle);
    GetNode().SetLocalPosition(localPosition);
    GetNode().SetActive(true);

    // Read before the scale is set to 0, and a little above it: 1 becomes 1.04. The flash leaves
    // the star at 0, so the original size is gone afterwards.
    const float fullScale = _spStarBig->LocalScale().x + FLASH_OVERSHOOT;
    _spStarBig->SetLocalScale(0);
    engine::Sequence(*this)
        .Append(tween::Scale(*_spStarBig, fullScale, FLASH_SECONDS))
        .Append(tween::Scale(*_spStarBig, 0, FLASH_SECONDS).SetEase(Ease::InBack));

    engine::Node& smallStar = _spStarSmall->GetNode();
    // The nearest whole turn, so the star rights itself by half a turn at most: from 400 degrees
    // it goes to 360, from 350 also to 360.
    const float upright = smallStar.Rotation() - std::remainder(smallStar.Rotation(), 360.f);
    // Flight and turn start together, and the turn is done after 0.5 seconds. The fade waits for
    // the end of the flight at 0.7 and lasts until 0.9.
    engine::Sequence(*this)
        .Append(tween::Move(smallStar, _goalSmall->Position(), FLIGHT_SECONDS))
        .Join(tween::Rotate(smallStar, upright, TURN_SECONDS).SetEase(Ease::InQuad))
        .Append(tween::Fade(*_spStarSmall, 0, FADE_SECONDS));

    PopScore(*_txtNumber, score, 1).Insert(SCORE_RISE_AT, tween::Fade(*_spImage, 0, SCORE_RISE_SECONDS));
}

}  // namespace PlayableAds::Tutorial

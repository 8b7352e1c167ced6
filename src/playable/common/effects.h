#pragma once

#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class Label;
}  // namespace engine

namespace PlayableAds {

/// Shows the highlight of a block, breathing between half and full strength, or hides it.
void SetGlowing(engine::Graphic& highlight, bool on);

/// When a score starts to rise, and how long it takes.
constexpr float SCORE_RISE_AT = 0.5f;
constexpr float SCORE_RISE_SECONDS = 0.5f;

/// The label reads "+score", grows to `scale`, rests, fades away upward and is destroyed.
engine::Sequence PopScore(engine::Label& label, int score, float scale);

}  // namespace PlayableAds

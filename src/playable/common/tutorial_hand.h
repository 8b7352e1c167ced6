#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace PlayableAds {

/// The hand, the Image of its node, that taps the cells to choose over and over. Positions are in the world.
class TutorialHand : public engine::Component {
public:
    void PlayTutorialOneHand(engine::Vec2 position);
    void PlayTutorialHand(engine::Vec2 first, engine::Vec2 second);
    void HideTutorialHand();

private:
    /// Starts the loop with its first tap.
    void Begin(engine::Vec2 position);
    void AppendTap();

    engine::Sequence _handTween;
};

}  // namespace PlayableAds

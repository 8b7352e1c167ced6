#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Graphic;
class Label;
}  // namespace engine

namespace PlayableAds::Tutorial {

/// A score that pops up between a flashing star and a flying one. It plays once.
class EffectScoreComponent : public engine::Component {
public:
    void PlayAnimScore(engine::Vec2 localPosition, int score, float angle);
    void rotateEffect(float angle);

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Label> _txtNumber;
    engine::Handle<engine::Graphic> _spImage;
    engine::Handle<engine::Node> _spStarBig;
    engine::Handle<engine::Graphic> _spStarSmall;
    /// Where the small star flies.
    engine::Handle<engine::Node> _goalSmall;
    engine::Handle<engine::Node> _nodeEffect;
};

}  // namespace PlayableAds::Tutorial

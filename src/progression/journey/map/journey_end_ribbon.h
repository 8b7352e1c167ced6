#pragma once

#include <vector>

#include "data/content/journey_asset.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

/// The ribbon that unrolls after the last level of a journey or event. Its colours take turns.
class JourneyEndRibbon : public engine::Component {
public:
    /// Takes the ribbon whose turn it is.
    void SetupRibbon();
    /// Rolls it up at once and, with `play`, unrolls it after `delay` for a second.
    void toggleRibbon(bool play, float delay);
    bool activeRibbon() const;

    void Describe(engine::Fields& fields) override;

private:
    void AnimRibbon(float delay);

    engine::Handle<engine::Image> _ribbon;
    engine::Handle<engine::Image> _ribbonContent;
    engine::Handle<engine::CanvasGroup> _lettering;
    engine::Handle<engine::Particles> _ribbonParticle;
    std::vector<RibbonCollection> _ribbonSet;
    engine::Sequence _animation;
};

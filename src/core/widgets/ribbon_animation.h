#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The high-score ribbon: two pieces fall from above the screen, then the third unrolls.
class RibbonAnimation : public engine::Component {
public:
    std::array<engine::Handle<engine::Node>, 3> ribbonHighScoreItems;
    engine::Ease EaseCurve = engine::Ease::OutQuad;

    /// Lifts the pieces to where they fall from.
    void Setup();
    engine::Tween FallDown();

    void Describe(engine::Fields& fields) override;
};

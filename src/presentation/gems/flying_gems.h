#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

/// The three gems that fan out in the win dialog. Each is a node with an Image and a GemUI.
class FlyingGems : public engine::Component {
public:
    /// Left, middle, right.
    using Gems = std::array<engine::Handle<engine::Node>, 3>;

    const Gems& GemList() const { return _gemList; }
    void Setup();
    engine::Sequence ShowFlyingGems();
    engine::Tween FadeFlyingGems(float alpha, float duration);

    void Describe(engine::Fields& fields) override;

private:
    Gems _gemList;
    engine::Handle<engine::CanvasGroup> _canvasGroup;
};

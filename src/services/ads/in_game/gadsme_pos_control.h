#pragma once

#include <vector>

#include "engine/scene/node.h"

/// A node with one anchored position for when in-game ads are on and one for when they are off.
struct RectTransGadsme {
    engine::Handle<engine::Node> rectTransform;
    engine::Vec2 posGadsActive{0};
    engine::Vec2 posGadsInActive{0};

    engine::Vec2 GetPosition(bool adsOn) const { return adsOn ? posGadsActive : posGadsInActive; }
    void Describe(engine::Fields& fields);
};

/// When enabled, moves nodes to make room for in-game ads, or to close the gap.
class GadsmePosControl : public engine::Component {
public:
    /// Where the first entry belongs now; zero without one.
    engine::Vec2 GetPosition() const;

    void Describe(engine::Fields& fields) override;

protected:
    void OnEnable() override;

private:
    std::vector<RectTransGadsme> _posRectTransGadsmes;
};

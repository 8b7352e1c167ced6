#pragma once

#include <vector>

#include "engine/draw/image.h"
#include "engine/tween/tween.h"

/// A row of images that fill one after another: the link between two level nodes.
class FillLevelAnimation : public engine::Component {
public:
    engine::Tween PlayAnimFillLevel() { return PlayAnimFillLevel(_duration); }
    /// From empty, taking `duration` seconds for each image. A fill under way is completed first.
    engine::Tween PlayAnimFillLevel(float duration);
    void SetFillAmount(float amount);

    void Describe(engine::Fields& fields) override;

private:
    std::vector<engine::Handle<engine::Image>> _listFillLevel;
    float _duration = 0.3f;
    engine::Sequence _seq;
};

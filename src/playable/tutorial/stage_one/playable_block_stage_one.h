#pragma once

#include "playable/common/number_block.h"
#include "playable/tutorial/helpers/constants.h"

namespace engine {
class Label;
}

namespace PlayableAds::Tutorial {

class DrawCircle;

/// A number of stage one: bold while it is to be tapped, circled once it has been.
class PlayableBlockStageOne : public NumberBlock {
public:
    PlayableBlockStageOne() : NumberBlock(Constants::DISTANCE_BLOCK_1) {}

    void SetNumber(int number);
    /// The circle is drawn over `speed` seconds.
    void SetSelected(bool selected, float speed);
    void Highlight(bool on);
    /// Plain, and deaf to taps.
    void ResetBlock();
    bool IsCanMerge(const PlayableBlockStageOne& other) const { return IsEqualNeighbour(other); }
    void DestroyBlock();

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<DrawCircle> _drawCircle;
    engine::Handle<engine::Label> _txtNumber;
};

}  // namespace PlayableAds::Tutorial

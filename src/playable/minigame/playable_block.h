#pragma once

#include "playable/common/number_block.h"
#include "playable/minigame/constants.h"
#include "presentation/common/object_ref.h"

namespace engine {
class Graphic;
class Image;
}  // namespace engine

namespace Playable {

/// A tile of the mini game, in the player's theme.
class PlayableBlock : public PlayableAds::NumberBlock {
public:
    PlayableBlock() : NumberBlock(Constants::DISTANCE_BLOCK) {}

    void SetNumber(int number);
    void SetSelected(bool selected);
    /// A block that takes no taps has a grey number.
    void SetEnable(bool enable) override;
    void Highlight(bool on);
    bool IsCanMerge(const PlayableBlock& other) const { return IsEqualNeighbour(other); }
    void MoveDown(int offset) override;
    void DestroyBlock();

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void TintNumber() const;

    SpriteRef _numberRef;
    engine::Handle<engine::Image> _spriteNumber;
    engine::Handle<engine::Image> _spriteBlock;
    engine::Handle<engine::Graphic> _highlightSpr;

    /// Which of the theme's block pictures it has.
    int _numTextureRand = 0;
    bool _isSelected = false;
};

}  // namespace Playable

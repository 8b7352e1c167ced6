#pragma once

#include <vector>

#include "engine/assets/picture.h"
#include "playable/common/number_block.h"
#include "playable/tutorial/helpers/constants.h"
#include "playable/tutorial/stage_two/connector_shape.h"

namespace engine {
class Graphic;
class Image;
class Label;
}  // namespace engine

namespace PlayableAds::Tutorial {

/// A tile of stage two.
class PlayableBlockStageTwo : public NumberBlock {
public:
    PlayableBlockStageTwo() : NumberBlock(Constants::DISTANCE_BLOCK) {}

    void SetNumber(int number);
    void SetSelected(bool selected);
    void Highlight(bool on);
    /// Leaves only the connectors that start here.
    void HideUI();
    /// Plain, and deaf to taps.
    void ResetBlock();
    /// The sum alone decides.
    bool IsCanMerge(const PlayableBlockStageTwo& other) const;
    /// The pieces fade in and are gone; they replace any that still show.
    void FlashConnector(const std::vector<ConnectorPiece>& pieces);
    void DestroyBlock();

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Node> _bg;
    engine::Handle<engine::Image> _spriteBlock;
    engine::Handle<engine::Graphic> _highlightSpr;
    engine::Handle<engine::Label> _txtNumber;
    engine::Handle<engine::Node> _hintConnector;
    engine::Picture _spSelectedBlock;

    engine::Picture _spNormalBlock;
    std::vector<engine::Handle<engine::Node>> _connectors;
};

}  // namespace PlayableAds::Tutorial

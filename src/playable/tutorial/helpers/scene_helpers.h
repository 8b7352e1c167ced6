#pragma once

// The tutorial scene's smallest components.

#include "core/input/collider_event_trigger.h"
#include "playable/common/border_tiles.h"
#include "playable/tutorial/helpers/constants.h"

namespace PlayableAds::Tutorial {

/// The pointer events of one block, one press at a time.
class ColliderEventTutorialTrigger : public ColliderEventTrigger {};

/// A tile for every cell of stage two.
class BorderView : public BorderTiles {
public:
    BorderView() : BorderTiles(Constants::MAX_COL, Constants::MAX_ROW) {}
};

/// Where an element of the interface stands, and whether it shows, in the game and in an advertisement.
/// Only the game's placement is applied.
class DynamicLayoutMode : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;

    engine::Handle<engine::Node> _posModeNormal;
    engine::Handle<engine::Node> _posModePlayAble;
    bool _showWithNormal = true;
    bool _showWithPlayAble = true;
};

}  // namespace PlayableAds::Tutorial

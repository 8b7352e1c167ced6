#pragma once

#include "playable/common/border_tiles.h"
#include "playable/minigame/constants.h"

namespace Playable {

/// A tile for every cell of the mini game.
class BorderView : public PlayableAds::BorderTiles {
public:
    BorderView() : BorderTiles(Constants::MAX_COL, Constants::MAX_ROW) {}

private:
    void OnTileLaid(float size) override;
};

}  // namespace Playable

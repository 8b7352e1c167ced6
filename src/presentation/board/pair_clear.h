#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "presentation/common/effect_pool.h"
#include "presentation/common/engine_fwd.h"

class GemFlight;
class ZoBoardItem;
class ZoGameBoardUI;

/// Shows a pair being taken, after the rules have cleared it: bursts, thawing ice, the score and the gems.
class PairClear : public engine::Component {
public:
    /// `onComplete` runs after 0.2 s, while the effects still play.
    void Combine(ZoBoardItem& it1, ZoBoardItem& it2, int score, bool hasLineRemove,
                 engine::Action onComplete);

    void Describe(engine::Fields& fields) override;

private:
    /// The tiles go in order, `index` 0 and 1.
    void ClearTile(ZoBoardItem& item, int index);
    /// Once per pair, after its first tile.
    void AnnouncePair(int score, bool hasLineRemove, engine::Vec2 middle);
    void CheckUnlockIce(const ZoBoardItem& item);
    void MarkTile(const ZoBoardItem& item, int index);

    engine::Handle<ZoGameBoardUI> _board;
    engine::Handle<GemFlight> _gemFlight;
    engine::Handle<engine::Node> _tildeTemplate;
    /// The markers on the two tiles of the last pair.
    std::array<engine::Handle<engine::Node>, 2> _tildes;
};

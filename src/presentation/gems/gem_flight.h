#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

class InGameHUD;
class ZoBoardItemObject;

/// Flies the gem of a cleared tile to its slot in the top bar, which then shows the count that the pair
/// has already put into the records.
class GemFlight : public engine::Component {
public:
    void Collect(const ZoBoardItemObject& tile, InGameHUD& hud);

    void Describe(engine::Fields& fields) override;

private:
    void OnDestroy() override;
    /// Empty when the top bar has no slot for that gem.
    engine::Tween AnimEatGem(const ZoBoardItemObject& tile, InGameHUD& hud);
    static engine::Routine ShowCollected(engine::Tween flight);
    /// Where the gem swells so that it stays between the board's sides, as a tile at its edge does.
    engine::Vec2 SwollenWithinBoard(const engine::Node& gem) const;

    /// The area of the board's tiles.
    engine::Handle<engine::Node> _bounds;
    /// They fly above the dialogs, outside this node.
    std::vector<engine::Handle<engine::Node>> _listGemEffect;
};

#pragma once

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

class InGameHUD;
class ZoBoardItemObject;

/// Counts the gem of a cleared tile and flies it to its slot in the top bar.
class GemFlight : public engine::Component {
public:
    void Collect(const ZoBoardItemObject& tile, InGameHUD& hud);

    void Describe(engine::Fields& fields) override;

private:
    void OnDestroy() override;
    /// Empty when the top bar has no slot for that gem.
    engine::Tween AnimEatGem(const ZoBoardItemObject& tile, InGameHUD& hud);
    static engine::Routine CollectGem(int gemType, engine::Tween flight);
    /// Where the gem swells so that it stays between the board's sides, as a tile at its edge does.
    engine::Vec2 SwollenWithinBoard(const engine::Node& gem) const;

    /// The area of the board's tiles.
    engine::Handle<engine::Node> _bounds;
    /// They fly above the dialogs, outside this node.
    std::vector<engine::Handle<engine::Node>> _listGemEffect;
};

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

class InGameHUD;
class ZoBoardItemObject;

/// Counts the gem of a cleared tile and flies it to its slot in the top bar.
class GemFlight : public engine::Component {
public:
    void Collect(const ZoBoardItemObject& tile, InGameHUD& hud);

private:
    void OnDestroy() override;
    /// Empty when the top bar has no slot for that gem.
    engine::Tween AnimEatGem(const ZoBoardItemObject& tile, InGameHUD& hud);
    static engine::Routine CollectGem(int gemType, engine::Tween flight);

    /// They fly above the dialogs, outside this node.
    std::vector<engine::Handle<engine::Node>> _listGemEffect;
};

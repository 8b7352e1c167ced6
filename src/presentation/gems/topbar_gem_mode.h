#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "presentation/common/engine_fwd.h"

class GemUI;

/// The top bar of a gem game: a slot per gem type with the count still to collect.
class TopbarGemMode : public engine::Component {
public:
    /// Rebuilds the slots with their gems, as soon as the targets exist.
    engine::Routine InitTopBar();
    /// Rebuilds them as empty holders, for the gems of the target panel to fly into.
    void TopBar();
    static bool IsInitData();

    const std::vector<engine::Handle<GemUI>>& GemUIList() const { return _gemUIList; }
    std::vector<GemUI*> GetAllGemUI() const;
    /// Of the slot that shows that picture: the origin and null when there is none.
    engine::Vec2 GetGemPos(int picture) const;
    engine::Image* GetGemImg(int picture) const;

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void RemoveSlots();
    GemUI& AddSlot(int gemType, int target);
    GemUI* FindSlot(int picture) const;

    engine::Handle<engine::Node> _prefabGem;
    std::vector<engine::Handle<engine::Node>> _gemObjectList;
    std::vector<engine::Handle<GemUI>> _gemUIList;
};

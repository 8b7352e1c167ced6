#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

class GemUI;
class MoveGemStart;
class TopbarGemMode;

/// The gems on the target panel, and their flight into the top bar.
class GemTargets : public engine::Component {
public:
    /// Shows up to three types of the current gem game, with the amounts needed.
    void Show();
    /// Back at their places on the panel, switched off.
    void Hide();
    /// Brings back the amounts, which the flight hides.
    void ScaleText();
    /// Adds the flight to `sequence`; all of it ends with `owner`.
    void AppendFlight(const engine::Sequence& sequence, const engine::Owner& owner);

    void Describe(engine::Fields& fields) override;

private:
    static constexpr size_t SLOTS = 3;

    void OnCreate() override;
    void MoveGemToTopBar();
    /// Empties the top bar at once, and answers the step that starts the landing.
    engine::Sequence MoveGem(const engine::Owner& owner);
    void MoveGemFromPathToTopBar(const engine::Owner& owner);
    static void UpdateGemHolder();
    void DisableGemPath();
    void ReverseGemPos();

    /// Left, middle, right.
    std::array<engine::Handle<GemUI>, SLOTS> _gemObj;
    std::array<engine::Handle<MoveGemStart>, SLOTS> _gemAnim;
    engine::Handle<TopbarGemMode> _topbarGemMode;
    std::array<engine::Vec2, SLOTS> _gemAnimBasePos{};
    std::vector<size_t> _shownSlots;
};

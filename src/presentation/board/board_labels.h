#pragma once

#include "data/types/game_mode.h"
#include "engine/scene/component.h"
#include "presentation/common/engine_fwd.h"

class InGameHUD;

/// What stands around the tiles: the theme's panel, the stage, the day's target and the hint about themes.
class BoardLabels : public engine::Component {
public:
    void Init(InGameHUD& hud, GameMode mode);
    void UpdateStage(GameMode mode);
    void UpdateDailyTarget();
    /// The notice, with a label in it, that tells how themes unlock; null on the tutorial's board.
    engine::CanvasGroup* ThemeCondition() const { return _txtConditionUnlockTheme.Get(); }

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateBackground();

    engine::Handle<engine::Label> _stageTxt;
    engine::Handle<engine::Node> _dailyTarget;
    engine::Handle<engine::Label> _dailyTargetScoreTxt;
    engine::Handle<engine::Image> _badgeFill;
    engine::Handle<engine::Image> _darkBackground;
    engine::Handle<engine::Image> _borderBackground;
    engine::Handle<engine::CanvasGroup> _txtConditionUnlockTheme;
};

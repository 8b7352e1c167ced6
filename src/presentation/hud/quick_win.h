#pragma once

#include "engine/scene/component.h"
#include "presentation/common/engine_fwd.h"

class InGameHUD;

/// A debugging aid on a button that the shipped layouts keep switched off: every second tap wins.
class QuickWin : public engine::Component {
public:
    void Cheat_OnClick();
    static void CheatAddHint();
    static void CheatLose() {}

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void AlmostWinDaily();

    engine::Handle<InGameHUD> _hud;
    engine::Handle<engine::Button> _quickWButton;
    int _developerCheat = 0;
};

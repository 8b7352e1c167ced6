#pragma once

#include "data/types/game_mode.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"
#include "presentation/common/renewable_owner.h"

class ClassicGoal;
class GemTargets;
class InGameHUD;
class ThemeButton;

/// The panel that drops in at the start of a game, states the goal and hands it to the top bar. Input is
/// blocked until it is done.
class TargetPanel : public engine::Component {
public:
    /// Replaces a panel that is still running.
    void SetupGameAnimateInfo(GameMode mode, GamePlay gamePlay);
    void HideGroupPanel();
    void Hide();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Prepare();
    /// False when there is nothing to announce.
    bool Fill(GameMode mode, GamePlay gamePlay);
    void ShowScoreTarget(int target);
    void AppendAnnouncement(const engine::Sequence& sequence, GameMode mode, GamePlay gamePlay);
    void LandTargetScore();
    static void ReleaseInput();

    engine::Handle<InGameHUD> _hud;
    engine::Handle<ClassicGoal> _classicGoal;
    engine::Handle<GemTargets> _gemTargets;
    engine::Handle<ThemeButton> _themeButton;
    engine::Handle<engine::Node> _targetScorePanel;
    /// The panel's card, which fades and leaves the number or the gems behind to fly.
    engine::Handle<engine::CanvasGroup> _card;
    engine::Handle<engine::Node> _classicGroupPanel;
    engine::Handle<engine::Node> _scoreGroupPanel;
    engine::Handle<engine::Node> _gemGroupPanel;
    engine::Handle<engine::Label> _targetScoreText;
    engine::Handle<engine::Particles> _targetParticle;
    /// The backdrop behind the panel; the board stays in plain view.
    engine::Handle<engine::Graphic> _darkBlocker;
    engine::Vec2 _targetAnimBasePos{0};
    RenewableOwner _run;
};

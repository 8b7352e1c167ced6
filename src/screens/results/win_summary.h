#pragma once

#include "data/types/game_mode.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "screens/ui_fwd.h"

class GemSlots;

/// What the win dialog shows of the goal that was reached: the gems, the score bar or the daily badge.
class WinSummary : public engine::Component {
public:
    void Show(GameMode mode, GamePlay gamePlay);
    /// The score bar counts up to the target and bursts; 2.8 s.
    engine::Tween ScoreAnimationPopup();
    engine::Tween FillBadgeDaily();

    void Describe(engine::Fields& fields) override;

private:
    void ShowScore(int target);
    void BurstScore();

    engine::Handle<engine::Label> _levelText;
    engine::Handle<GemSlots> _gemGroup;
    engine::Handle<engine::Node> _scoreGroup;
    engine::Handle<engine::Label> _goalText;
    engine::Handle<engine::CanvasGroup> _scoreBar;
    engine::Handle<engine::Node> _scoreHolder;
    engine::Handle<engine::Node> _fill;
    engine::Handle<engine::Label> _currentScoreTxt;
    engine::Handle<engine::Label> _targetScoreTxt;
    engine::Handle<engine::Particles> _fillDoneParticle;
    engine::Handle<engine::Node> _dailyGroup;
    engine::Handle<engine::Label> _percentageText;
    engine::Handle<engine::Image> _fillBadge;
    int _target = 0;
};

#pragma once

#include "data/types/game_mode.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

class ClassicGoal;
class InGameHUD;

/// The score and the goal above the board, in one of four forms: classic, score bar, daily and gems.
class TopBar : public engine::Component {
public:
    /// Gives a gem game its table of targets if it has none yet.
    static void EnsureGemTargets();

    void SetupTopBar(GameMode mode);
    void UpdateScoreIngame(GameMode mode);
    int ClassicScore() const { return _classicScore; }
    void FillGameScore(int current, int target);
    void FillDailyBadge(int current, int target);
    void SetDailyBadgeFill(engine::Image& badge);

    /// Where score particles fly to.
    engine::Node& ScoreHolder() const { return *_currentScoreHolder; }
    engine::Vec2 GetPositionScoreHolder() const;
    /// The target at the end of the score bar, which the target panel's number flies into.
    engine::Node& TargetScoreHolder() const { return *_targetScoreHolder; }

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void WriteDate();
    void ShowDailyScore(int score);
    void ShowLevelScore(int score, int target);

    engine::Handle<InGameHUD> _hud;
    engine::Handle<ClassicGoal> _classicGoal;
    engine::Handle<engine::Node> _classicGroup;
    engine::Handle<engine::Node> _scoreGroup;
    engine::Handle<engine::Node> _dailyGroup;
    engine::Handle<engine::Node> _gemGroup;
    engine::Handle<engine::Label> _ingameScoreTxt;
    engine::Handle<engine::Label> _currentScoreTxt;
    engine::Handle<engine::Label> _targetScoreTxt;
    engine::Handle<engine::Label> _currentDailyScoreTxt;
    engine::Handle<engine::Label> _currentDateTxt;
    engine::Handle<engine::Image> _currentDailyBadgeFill;
    /// The bar's track, and the fill that grows along it.
    engine::Handle<engine::Node> _scoreHolder;
    engine::Handle<engine::Node> _scoreFill;
    engine::Handle<engine::Node> _currentScoreHolder;
    engine::Handle<engine::Node> _targetScoreHolder;
    engine::Tween _fillTween;
    int _classicScore = 0;
};

#pragma once

#include "data/types/game_mode.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

namespace Kavrin {
class AutoHintAddBooster;
class TextBoxHint;
}  // namespace Kavrin
class BezierWaypointController;
class BoosterBar;
class BoosterHand;
class ClassicGoal;
class CustomInput;
class HudAds;
class HudEffects;
class PlayTimers;
class TargetPanel;
class ThemeButton;
class TopBar;
class TopbarGemMode;
struct ScorePopup;

/// Everything around the board on a game screen, as the game flow drives it. It holds no rule. Its parts do
/// the work; a layout may leave out the top bar, the goal, the target panel, the theme button and the hand.
class InGameHUD : public engine::Component {
public:
    /// A game's HUD is on screen.
    static bool IsInGame();

    engine::Signal<bool> OnPauseGame;
    engine::Signal<> OnRestartGame;
    engine::Signal<> OnPlayTutorial;
    engine::Signal<Booster> OnUseBooster;

    /// The board's area: its height in world units, rounded up to a half, and three points of it.
    float ScaleSize() const;
    engine::Vec2 GetInputTopPosition() const;
    engine::Vec2 GetInputBotPosition() const;
    engine::Vec2 GetInputCenterPosition() const;

    CustomInput& Input() const { return *_input; }
    BoosterBar& Boosters() const { return *_boosters; }
    bool HasHand() const { return static_cast<bool>(_hand); }
    BoosterHand& Hand() const { return *_hand; }
    HudEffects& Effects() const { return *_effects; }
    PlayTimers& Timers() const { return *_timers; }
    Kavrin::AutoHintAddBooster& AutoHintAddBooster() const { return *_autoHintAddBooster; }
    Kavrin::TextBoxHint& TextBoxHint() const;
    Kavrin::TextBoxHint& TextBoxTipAddRow() const;
    TopBar* GetTopBar() const { return _topBar.Get(); }
    TopbarGemMode* topbarGemMode() const { return _topbarGemMode.Get(); }
    /// The kind of play when this HUD was made.
    GamePlay CurrentGamePlay() const { return _currentGamePlay; }

    // Scores and targets.
    virtual void SetupHUD(GameMode mode);
    void SetupTopBar(GameMode mode);
    void UpdateScoreIngame(GameMode mode);
    /// The classic score on show; 0 in other modes.
    int GetHUDScore() const;
    void SetupGameAnimateInfo(GameMode mode, GamePlay gamePlay);
    void HideGroupPanel();
    void ShowBestScore(const ScorePopup& popup);
    bool IsShowingBestScore() const;
    void CheckShowThemeTutorial();
    static engine::Tween MoveGemWithPath(engine::Node& gem, const BezierWaypointController& pathHolder);

    // Boosters: see BoosterBar and BoosterHand.
    void UpdateBoosterNumbers();
    void SetEnableBooster(Booster type, bool enabled);
    void SetOutOfHint(bool outOfHint);
    void SetHighlightTutorialBooster(Booster type, bool on);
    void SetActiveAllBoosters(bool on);
    void ShowBoosterGuide(Booster type);
    virtual void ShowHandHint(Booster type);

    // Time: see PlayTimers.
    void PauseGame(bool pause);
    void ResetTimeTaken();
    void ResetTimeShowAdsAddRow();
    double TimeAddedRowTracking() const;

    void SetInputBlock(bool blocked);
    bool IsInputBlock() const { return _isInputBlock; }
    void ShowAudioAds();
    void OpenSetting();
    void BackToHome();

    void Describe(engine::Fields& fields) override;

protected:
    /// Runs whenever the HUD is switched on.
    virtual void SetIsInGame() {}
    void OnCreate() override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    engine::Handle<engine::Node> _lowestPoint;
    engine::Handle<engine::Node> _highestPoint;
    engine::Handle<engine::Node> _centerPoint;
    engine::Handle<engine::Node> _inputBlocker;
    engine::Handle<engine::Button> _btnMenu;
    engine::Handle<engine::Button> _btnHome;
    engine::Handle<CustomInput> _input;
    engine::Handle<TopBar> _topBar;
    engine::Handle<TopbarGemMode> _topbarGemMode;
    engine::Handle<ClassicGoal> _classicGoal;
    engine::Handle<TargetPanel> _targetPanel;
    engine::Handle<ThemeButton> _themeButton;
    engine::Handle<BoosterBar> _boosters;
    engine::Handle<BoosterHand> _hand;
    engine::Handle<Kavrin::AutoHintAddBooster> _autoHintAddBooster;
    engine::Handle<HudEffects> _effects;
    engine::Handle<PlayTimers> _timers;
    engine::Handle<HudAds> _ads;

    GamePlay _currentGamePlay = GamePlay::None;
    bool _isInputBlock = false;
};

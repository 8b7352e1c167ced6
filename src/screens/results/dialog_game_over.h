#pragma once

#include "data/types/game_mode.h"
#include "screens/results/result_dialog.h"

class GemRain;
class LoseSummary;
class RibbonAnimation;

/// Ends every game that is not won: a reveal, a summary by mode, then retry or home.
class DialogGameOver : public ResultDialog {
public:
    void Init() override;
    /// `score` is the classic score. `playAnimation` is false when the revive offer has just played the
    /// title.
    void Setup(int score, GameMode mode, GamePlay gamePlay, bool playAnimation);
    void ShowWithParams(GameMode mode, GamePlay gamePlay);
    void Show(bool animation) override;
    void Hide(bool animation) override;

    void Describe(engine::Fields& fields) override;

    /// Cleared by Hide.
    engine::Signal<> OnRestart;
    /// Not cleared by Hide.
    engine::Signal<> OnHome;
    engine::Signal<> OnShow;

private:
    void SetupLoseReason(GameMode mode, GamePlay gamePlay);
    void RevealPanel(GameMode mode, GamePlay gamePlay);
    void RevealDailyProgress(GamePlay gamePlay);
    void SetButtonsUsable(bool usable);
    void SetDailyButtonsUsable(bool usable);

    void OnClickHome();
    void OnClickHomeDaily();
    void OnClickRetry();
    void OnClickRetryDaily();
    void OnResetGame();
    void OnBackToHome();
    void Retry();

    engine::Handle<engine::Button> _btnHome;
    engine::Handle<engine::Button> _btnReset;
    engine::Handle<engine::Button> _btnHomeDaily;
    engine::Handle<engine::Button> _btnResetDaily;
    engine::Handle<LoseSummary> _summary;
    engine::Handle<GemRain> _gemRain;
    engine::Handle<RibbonAnimation> _ribbonBestScore;

    GameMode _mode = GameMode::Classic;
    GamePlay _gamePlay = GamePlay::None;
    /// Taken in Setup, because showing the dialog resets the game and its record with it.
    ScoreType _bestScoreType = ScoreType::None;
    bool _playAnimation = true;
};

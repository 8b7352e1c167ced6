#pragma once

#include "data/types/game_mode.h"
#include "screens/results/result_dialog.h"

class FlyingGems;
class WinSummary;

/// Ends a won level or daily challenge: a reveal, then the way on to the next level or home.
class DialogWin : public ResultDialog {
public:
    void Init() override;
    /// Show runs it again with the running game's values; running it twice has no further effect.
    void Setup(GameMode mode, GamePlay gamePlay, SubGameMode subMode);
    void Show(bool animation) override;
    void Hide(bool animation) override;

    engine::Button* ButtonNextLevel() const;

    void Describe(engine::Fields& fields) override;

    /// The next-level button. Cleared by Hide.
    engine::Signal<> OnRestart;
    /// The dialog leaves for the home screen. Cleared by Hide.
    engine::Signal<> OnClose;
    engine::Signal<> OnShow;
    engine::Signal<> OnInit;

private:
    void SetupButtons(GamePlay gamePlay, bool mustContinue);
    void SetupWinAnim(GameMode mode, GamePlay gamePlay);
    void PlayScoreStage(GameMode mode);
    void PlayFinaleStage(GameMode mode);
    void RevealPanel();

    void OnClickMainMenu();
    void OnClickDailyContinue();
    void OnClickNextLevel();
    void OnClickContinue();
    void CloseToHome();

    engine::Handle<engine::Button> _btnMainMenu;
    engine::Handle<engine::Button> _btnRestart;
    engine::Handle<engine::Button> _journeyContinue;
    engine::Handle<engine::Button> _dailyContinue;
    engine::Handle<engine::Node> _journeyGroup;
    engine::Handle<WinSummary> _summary;
    engine::Handle<FlyingGems> _flyingGems;

    GamePlay _gamePlay = GamePlay::None;
    bool _hasBadge = false;
    bool _journeyExpired = false;
};

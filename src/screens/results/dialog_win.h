#pragma once

#include "data/types/game_mode.h"
#include "game/flow/win_records.h"
#include "screens/results/result_dialog.h"

class FlyingGems;
class WinSummary;

/// Ends a won level or daily challenge: a reveal, then the way on to the next level or home.
class DialogWin : public ResultDialog {
public:
    void Init() override;
    /// `level` is what the level's credit has recorded. Show runs it again with the running game's values;
    /// running it twice has no further effect.
    void Setup(GameMode mode, GamePlay gamePlay, WinRecords::WonLevel level);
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
    void SetupButtons();
    void SetupWinAnim(GameMode mode);
    void PlayScoreStage(GameMode mode);
    void PassGateToPanel();
    void RevealPanel();

    void OnClickMainMenu();
    void OnClickDailyContinue();
    void OnClickNextLevel();
    void OnClickContinue();
    void ContinueEvent();
    void ContinueJourney();
    void CloseToHome();

    engine::Handle<engine::Button> _btnMainMenu;
    engine::Handle<engine::Button> _btnRestart;
    engine::Handle<engine::Button> _journeyContinue;
    engine::Handle<engine::Button> _dailyContinue;
    engine::Handle<WinSummary> _summary;
    engine::Handle<FlyingGems> _flyingGems;

    GamePlay _gamePlay = GamePlay::None;
    WinRecords::WonLevel _level;
};

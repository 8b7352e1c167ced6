#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/types/game_mode.h"
#include "game/board/pair_rule.h"
#include "game/flow/fsm_base_controller.h"
#include "game/flow/pair_settlement.h"

namespace Kavrin {
enum class TutorialMechanicFlags;
}
struct GameplayTrackingData;
class LoseFlow;
class RestartFlow;
class StageFlow;
class TutorialFlow;
class WinFlow;
class ZoBoardItem;
class ZoTutorialController;

/// The controller of the game being played; there is one per run. It owns the state machine and the flags
/// that the states, the board view and the HUD share, and hands the moments outside the states to its flows.
class GameManager final : public FSMBaseController {
public:
    static GameManager& Ins();

    GameManager();
    ~GameManager() override;

    // What is being played.
    GameMode CurrenGameMode = GameMode::Classic;
    SubGameMode CurrenSubGameMode = SubGameMode::None;
    void SetGameMode(GameMode mode, SubGameMode subGameMode);
    GamePlay GetGamePlay() const { return _gamePlay; }
    void SetGamePlay(GamePlay gamePlay);
    bool IsDailyMode() const { return CurrenGameMode == GameMode::Score && _gamePlay == GamePlay::Daily; }
    bool IsJourneyMode() const { return _gamePlay == GamePlay::Journey; }
    bool IsEventMode() const { return _gamePlay == GamePlay::SpecialEvent; }
    /// The counters of this kind of play; null in a special event, which counts nothing.
    GameplayTrackingData* TrackingData() const;

    /// The game on screen; null when there is none.
    GameRef* GetGameRef() const { return _ref.Get(); }
    GameRef* GetData() const override { return GetGameRef(); }
    void SetGameRef(GameRef* ref);
    void ReleaseCurrentGame();
    /// The owner of the game's delayed steps: it ends when the game is restarted, replaced or released.
    engine::Owner Round() const { return *_round; }
    /// What the records hold of the last pair's outcome and its animation has not shown yet. The round's
    /// end forgets it.
    PairSettlement& Settlement() { return _settlement; }
    const PairSettlement& Settlement() const { return _settlement; }

    bool IsGamePlaying = false;   // a game has been entered and the home screen has not shown since
    bool IsEndGame = false;       // won or lost: no board is saved any more
    bool isEndPlaying = false;    // a win is being handled
    bool isContinue = false;      // the game was resumed from its saved board
    bool IsRemovingLine = false;  // the view is still removing rows that the rules have dropped
    bool showingHintConnector = false;
    Booster CurrentBooster = Booster::None;
    ScoreType BestScoreType = ScoreType::None;  // the longest period whose best this game has beaten

    // The pair taken last.
    NumberCombineResult CombinteResult = NumberCombineResult::WRONG_COMBINE;
    std::array<engine::Handle<ZoBoardItem>, 2> CombinateItems;
    Distance distanceType = Distance::None;
    std::vector<int> RemoveLines;

    /// The hint gate: while open, a press on Hint spends one. The tutorial cannot change it.
    bool CanGetNewHint() const { return _canGetNewHint; }
    void SetCanGetNewHint(bool open);

    /// Points that wait to be shown as one pop-up. Nothing is added in gem mode or in the tutorial.
    int GetSumScore() const { return _sumScore; }
    void SetSumScore(int value) { _sumScore = value; }
    void AddSumScore(int value);

    bool EnableInput() const;
    void SetEnableInput(bool enable);
    /// A refill or a loss is pending: an animation that ends meanwhile must leave the input blocker up.
    bool HoldsInputBlocker() const;
    /// Nothing is under way or pending, so the rules and the view agree.
    bool IsWaitingForPlayer() const;
    bool CanUseBooster() const { return IsWaitingForPlayer(); }
    /// Does nothing unless CanUseBooster.
    void UseBooster(Booster type);

    bool IsWinCurrentMode() const;
    bool IsClearStage() const;
    Kavrin::TutorialMechanicFlags GetTutorialIsShowing() const;
    bool IsWillShowTutMechanic() const { return IsWillShowTutMechanic(CurrenGameMode, CurrenSubGameMode); }
    bool IsWillShowTutMechanic(GameMode gameMode, SubGameMode subGameMode) const;

    std::string GetGameplayKey() const override;
    /// Empty without a game.
    std::string GetGameJson() const override;
    /// An empty text leaves the board as it is.
    void LoadGame(std::string_view json) override;

    /// Starts the current mode again.
    void OnRestart();
    void RestartGame() { OnRestart(); }
    void ResetGameParams();
    void ResetContinue();
    void SetEndGame();
    void TurnOffGameplay();
    void OnRevive();
    void CheckShowBestScore();

    void NextStage(int stageScore);
    void WinScoreMode();
    void WinGame();
    void OnNextLevel();

    /// The controller must outlive its run; the tutorial screen owns it.
    void StartTutorial(ZoTutorialController& controller);
    /// Null unless the scripted tutorial runs.
    ZoTutorialController* TutorialController() const;
    /// Replaces the current screen with the tutorial.
    void PlayTutorial();
    void SkipTutorial();
    void ClickBtnContinueTutorial();
    void ClickBtnRestart();

    LoseFlow& Loss() const { return *_loss; }
    WinFlow& Win() const { return *_win; }
    StageFlow& Stages() const { return *_stages; }
    TutorialFlow& Tutorial() const { return *_tutorial; }

private:
    void Init();
    void OnPause(bool isPause) override;
    void BeginRound();

    engine::Handle<GameRef> _ref;
    std::unique_ptr<engine::Object> _round;
    PairSettlement _settlement;
    GamePlay _gamePlay = GamePlay::None;
    bool _canGetNewHint = true;
    int _sumScore = 0;

    std::unique_ptr<RestartFlow> _restart;
    std::unique_ptr<LoseFlow> _loss;
    std::unique_ptr<StageFlow> _stages;
    std::unique_ptr<WinFlow> _win;
    std::unique_ptr<TutorialFlow> _tutorial;
};

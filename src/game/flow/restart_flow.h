#pragma once

class GameManager;
struct LevelData;

/// Starts a game afresh: the same mode again, or the next journey or event level.
class RestartFlow {
public:
    explicit RestartFlow(GameManager& manager) : _manager(manager) {}

    void Restart();
    /// Clears the saved board, the score, the stage and the flags of the last game.
    void ForgetLastGame();
    /// Goes home when there is no further level.
    void NextLevel();

private:
    void ApplySupportGrant();
    const LevelData* PickNextLevel();

    GameManager& _manager;
};

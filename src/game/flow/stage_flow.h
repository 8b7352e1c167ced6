#pragma once

#include <optional>

#include "engine/base/object.h"

class GameManager;

/// A cleared stage that is not a win: its bookkeeping, then a new board under a stage banner.
class StageFlow {
public:
    /// What a cleared stage leaves for its view.
    struct Cleared {
        int stage = 0;
        /// The stage has offered the themes, whose tutorial shows once the next stage has begun.
        bool offersThemes = false;
    };

    explicit StageFlow(GameManager& manager) : _manager(manager) {}

    /// The board is clear and its refill will follow; nothing may touch it until then.
    void ExpectRefill();
    bool IsRefillPending() const { return _clearedRound.IsAlive(); }
    /// `stageScore` is the bonus that has not been added yet. Both halves below, at once.
    void NextStage(int stageScore);
    /// The records' half: the stage's reports, its bonus, the next stage, its add-rows and the count
    /// towards the themes, saved with the cleared board. Answers nothing when the level's target stops it.
    std::optional<Cleared> CommitNextStage(int stageScore);
    /// The view's half: the cleared rows go and the refill is scheduled.
    void ShowNextStage(std::optional<Cleared> cleared);

private:
    /// The dialogs that are due once the new board has appeared.
    struct Invitations {
        bool rate = false;
        bool group = false;
        bool themes = false;
    };

    void Refill(Invitations invitations);
    void ShowStageBanner();
    void StartStage(Invitations invitations);

    GameManager& _manager;
    engine::Owner _clearedRound;
};

#pragma once

#include <deque>
#include <map>

#include "play/endurance/endurance_test.h"

/// Does at random what a person and a device can do to the game, seldom waiting for an animation to end.
class RandomPlayer : public EnduranceTest {
protected:
    explicit RandomPlayer(int seed);

    /// On a random device, with random settings, remote values and progress.
    void Install();
    void Act();
    /// The last actions, for a failure's message.
    std::string History() const;

    /// Off for a run that is to show what piles up in one process.
    bool restarts = true;
    /// How often each action was done and each dialog was seen.
    std::map<std::string, int> tally;

private:
    struct Action {
        const char* name;
        int weight;
        void (RandomPlayer::*perform)();
    };
    const Action& ChooseAction();
    void Linger();
    void Note(const std::string& text);
    engine::Vec2 AnyPixel();
    engine::Vec2 AnyButton();

    void TapButton();
    void TapTwice();
    void TapTwoButtons();
    void HoldButton();
    void TapPixel();
    void TapTile();
    void Drag();
    void PlayOn();
    void LayOutAnEnding();
    void Idle();
    void LoseFocus();
    void Suspend();
    void JumpClock();
    void FollowLink();
    void SwitchNetwork();
    void QuitOrCrash();

    /// The higher, the more of a game's actions are moves, and the more games come to their end.
    int _diligence;
    /// Some boards are replaced by their last pair, so that the run gets far into the journeys.
    bool _takesShortcuts;
    /// Moves still to be made before the player's mind wanders again.
    int _concentration = 0;
    /// Actions to come that are left to chance alone.
    int _distracted = 0;
    std::deque<std::string> _history;
    std::vector<std::string> _dialogsSeen;
};

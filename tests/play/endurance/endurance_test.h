#pragma once

#include "game/board/hint_search.h"
#include "play/endurance/dice.h"
#include "support/environment.h"
#include "support/game_test.h"

/// A GameTest for long runs, whose player follows no script but answers whatever is on screen.
class EnduranceTest : public GameTest {
protected:
    explicit EnduranceTest(int seed) : dice(seed) {}

    void TearDown() override;

    /// Throws, with the situation, unless `holds`.
    void Require(bool holds, const std::string& what) const;
    /// Throws at an error in the trace, at a dialog over the wrong screen, and at a ready board that is over
    /// or differs from the rules'.
    void CheckHealth();
    /// As Await, looking only ten times a second.
    void AwaitCalmly(const std::string& what, const std::function<bool()>& condition);
    /// In a game: waits until the board is ready or something else wants an answer first.
    void AwaitTurn();

    /// The answering buttons, without the advertisements that sit beside the game.
    static std::vector<std::string> Buttons();
    /// The dialogs, without the banner of praise.
    bool HasQuestion() const;
    bool IsAtHome() const;
    static bool IsBoardReady();

    /// A pair that may be taken now: the tutorial's, else one with gems, else any.
    std::optional<std::array<CellPos, 2>> ChoosePair();
    /// Takes such a pair or, with none, presses a booster. The board must be ready.
    void MakeMove();

    /// Taps a button that leads out of the dialog or game on screen, if one answers.
    void StepBack();
    /// Steps back until the home screen has nothing more to say and its footer answers.
    void GoHome();
    /// From anywhere to that tab of the home screen.
    void GoToTab(const std::string& id);

    Dice dice;
};

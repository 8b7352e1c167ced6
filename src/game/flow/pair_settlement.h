#pragma once

#include <deque>
#include <functional>

/// What the pair just taken has earned while its animation has not got there yet: the points of its rows, a
/// cleared stage, a won level. In play, each step of the animation commits its part where it always has, so
/// the order of events stays as it is; a save, or the end of the game, commits all that is left at once, so
/// that whatever is stored is what the pair earned.
class PairSettlement {
public:
    /// The moment of the animation that commits a step in play.
    enum class Due { Settle, GemStage, Win };

    /// Queues a step behind those that wait; a step may queue more.
    void Then(Due due, std::function<void()> step);
    /// Runs the waiting steps up to the one that is due then; nothing when that one has run already.
    void CommitThrough(Due due);
    /// Runs every step that waits, and those that they queue. A save made by a step commits nothing more.
    void CommitAll();
    bool IsPending() const { return !_steps.empty(); }

private:
    struct Step {
        Due due;
        std::function<void()> run;
    };

    bool RunFirst();

    std::deque<Step> _steps;
    bool _committing = false;
};

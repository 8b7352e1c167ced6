#pragma once

#include <deque>

#include "engine/base/globals.h"
#include "engine/base/signal.h"

/// Runs actions strictly one at a time, so that the home screen's popups do not collide.
/// The queue outlives the home screen: every action must end with exactly one Dequeue, whatever happened.
class StackAction {
public:
    static StackAction& Instance() { return engine::Global<StackAction>(); }

    /// Runs the action at once when nothing else is queued.
    void Enqueue(engine::Action onAction);
    /// The running action has finished: starts the next.
    void Dequeue();

private:
    void RunHead() const;

    std::deque<engine::Action> _listActionInStack;
};

#include "screens/dialogs/stack_action.h"

void StackAction::Enqueue(engine::Action onAction) {
    _listActionInStack.push_back(std::move(onAction));
    if (_listActionInStack.size() == 1) RunHead();
}

void StackAction::Dequeue() {
    if (_listActionInStack.empty()) return;
    _listActionInStack.pop_front();
    if (!_listActionInStack.empty()) RunHead();
}

void StackAction::RunHead() const {
    // A copy, because the action may take itself off the queue while it runs.
    const engine::Action action = _listActionInStack.front();
    action();
}

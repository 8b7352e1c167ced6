/*
 * Runs callbacks after a wait by turning each request into a coroutine that is started on the
 * owning component. Requests by method name are resolved to a stored callable first, then take the
 * same path as direct ones. The handle of the started routine goes back to the caller, who can
 * stop it with it.
 */
#include "core/time/executer.h"

#include <algorithm>

using engine::Action;
using engine::Routine;

namespace Kavrin::LateExe {
namespace {

// Parameters are taken by value because a coroutine keeps them in its frame; references would
// dangle once the caller returns. All callbacks run in order after the one wait, and empty ones
// are skipped.
Routine RunAfterIE(engine::Wait wait, std::vector<Action> callbacks) {
    co_await wait;
    for (const Action& callback : callbacks) {
        if (callback) callback();
    }
}

// Delays add up, since each counts from the end of the step before: delays of 1 and 2 run their
// actions 1 and 3 seconds after the start. An empty action makes a step a pure pause.
Routine RunSequenceIE(std::vector<Executable> sequence) {
    for (const Executable& step : sequence) {
        co_await engine::WaitSeconds(step.delay);
        if (step.action) step.action();
    }
}

}  // namespace

// Yields the empty id when the owner is gone; the routine is then never handed to a component.
InvokeId Executer::Start(Routine routine) const {
    return _owner ? _owner->StartRoutine(std::move(routine)) : InvokeId();
}

InvokeId Executer::DelayExecute(float seconds, std::vector<Action> callbacks) const {
    return Start(RunAfterIE(engine::WaitSeconds(seconds), std::move(callbacks)));
}

// The binding copies callback and parameters, so the caller's own may go before the wait ends.
InvokeId Executer::DelayExecute(float seconds, const Method& callback, const Parameters& parameters) const {
    return DelayExecute(seconds, std::vector<Action>{std::bind_front(callback, parameters)});
}

// The name is looked up now, not when the wait ends.
InvokeId Executer::DelayExecute(float seconds, const std::string& methodName,
                                const Parameters& parameters) const {
    return _methods.contains(methodName) ? DelayExecute(seconds, _methods.at(methodName), parameters)
                                         : InvokeId();
}

InvokeId Executer::DelayExecuteUnscale(float seconds, std::vector<Action> callbacks) const {
    return Start(RunAfterIE(engine::WaitUnscaledSeconds(seconds), std::move(callbacks)));
}

// A count of 0 or -3 is raised to 1, so the callback never runs inside this call.
InvokeId Executer::DelayExecuteByFrame(int frame, Action callback) const {
    return Start(RunAfterIE(engine::WaitFrames(std::max(frame, 1)), {std::move(callback)}));
}

InvokeId Executer::ConditionExecute(const Condition& condition, const Method& callback,
                                    const Parameters& parameters) const {
    return Start(RunAfterIE(engine::WaitUntil(condition), {std::bind_front(callback, parameters)}));
}

InvokeId Executer::ConditionExecute(const Condition& condition, const std::string& methodName,
                                    const Parameters& parameters) const {
    if (!_methods.contains(methodName)) return {};
    return ConditionExecute(condition, _methods.at(methodName), parameters);
}

InvokeId Executer::ExecuteSequences(std::vector<Executable> sequence) const {
    return Start(RunSequenceIE(std::move(sequence)));
}

void Executer::StopAllExecute() const {
    if (_owner) _owner->StopAllRoutines();
}

}  // namespace Kavrin::LateExe

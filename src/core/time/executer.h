#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace Kavrin::LateExe {

using InvokeId = engine::RoutineHandle;

/// A step of a sequence: a wait, then an action.
struct Executable {
    float delay = 0;
    engine::Action action;
};

/// Runs callbacks later, as routines of one component: they end when that is destroyed or switched off.
class Executer {
public:
    using Parameters = std::vector<std::any>;
    using Method = std::function<void(const Parameters&)>;
    using Condition = std::function<bool()>;

    /// `methods` are what can be called by name. An unknown name starts nothing and answers the empty id.
    explicit Executer(engine::Component& owner, std::map<std::string, Method> methods = {})
        : _owner(owner), _methods(std::move(methods)) {}

    InvokeId DelayExecute(float seconds, std::vector<engine::Action> callbacks) const;
    InvokeId DelayExecute(float seconds, const Method& callback, const Parameters& parameters) const;
    InvokeId DelayExecute(float seconds, const std::string& methodName,
                          const Parameters& parameters = {}) const;
    InvokeId DelayExecuteUnscale(float seconds, std::vector<engine::Action> callbacks) const;
    /// At least one frame.
    InvokeId DelayExecuteByFrame(int frame, engine::Action callback) const;
    InvokeId ConditionExecute(const Condition& condition, const Method& callback,
                              const Parameters& parameters = {}) const;
    InvokeId ConditionExecute(const Condition& condition, const std::string& methodName,
                              const Parameters& parameters = {}) const;
    InvokeId ExecuteSequences(std::vector<Executable> sequence) const;

    static void StopExecute(const InvokeId& id) { id.Stop(); }
    /// Also the routines that others started on the component.
    void StopAllExecute() const;

private:
    InvokeId Start(engine::Routine routine) const;

    engine::Handle<engine::Component> _owner;
    std::map<std::string, Method> _methods;
};

}  // namespace Kavrin::LateExe

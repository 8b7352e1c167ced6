/*
 * Turns changes of a component's flags and its node's activity into hooks. Refresh compares the
 * state that is due with the one last reported and raises a hook only when they differ, so it can
 * be called repeatedly. Finish uses it for a last OnDisable before OnDestroy.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    MarkChanged();
    if (_created) Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_finished && _node && _node->IsActiveInHierarchy();
}

void Component::Destroy() {
    _node->GetScene()._doomedComponents.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInHierarchy()) {
        LogWarning("A routine was not started because " + _node->Path() + " is inactive");
        return {};
    }
    _hasRoutines = true;
    return engine::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) StopRoutines(*this);
}

void Component::MarkChanged() const {
    if (_node && _node->IsActiveInHierarchy()) _node->GetScene().MarkChanged();
}

void Component::Refresh() {
    if (!_created && !_finished && _node->IsActiveInHierarchy()) {
        // Set before the hook, so that a Refresh from inside OnCreate does not create the
        // component again.
        _created = true;
        RunLogged([this] { OnCreate(); });
    }
    if (!_node->IsActiveInHierarchy()) StopAllRoutines();

    const bool running = _created && IsActiveAndEnabled();
    if (running == _running) return;
    _running = running;
    if (running) _node->GetScene().Steps().Enlist(*this);
    RunLogged([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(_finished, true)) return;
    // With _finished set, this can no longer create or enable anything; it only disables a
    // component that is still running.
    Refresh();
    if (_created) RunLogged([this] { OnDestroy(); });
    StopAllRoutines();
}

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/base/object.h"
#include "engine/routine/routine.h"

namespace engine {

class Fields;
class Node;

/// A behaviour or a look attached to a Node, which owns it.
///
/// The hooks, in order: OnCreate and OnEnable inside the call that first makes the node active; OnStart
/// before the first update; every frame OnFixedUpdate, OnUpdate, OnLateUpdate; OnDisable; and, at the end
/// of the frame in which it was destroyed, OnDestroy (only if it had been created).
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet usable in the constructor.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// The routine ends when the component is destroyed or its node is switched off. On a node that is
    /// off it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Lists the fields that a layout may set and that a copy of the node takes over.
    virtual void Describe(Fields& /*fields*/) {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Not overriding one of these four takes the component off that list: an override must not call it.
    virtual void OnFixedUpdate() { Skip(Step::Fixed); }
    virtual void OnUpdate() { Skip(Step::Update); }
    virtual void OnLateUpdate() { Skip(Step::Late); }
    /// Sizes and places nodes, after a frame in which anything changed; children before their parents.
    virtual void OnLayout() { Skip(Step::Layout); }

    // The application's events reach every created component on an active node.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Sets a value that shows on screen, so that the frame is drawn again only if it really changed.
    template <class T>
    void SetVisibleValue(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkChanged();
    }
    void MarkChanged() const;

private:
    friend class Node;
    friend class Scene;
    friend class FrameSteps;
    enum class Step : uint8_t { Fixed, Update, Late, Layout };

    static uint8_t Bit(Step step) { return static_cast<uint8_t>(1 << static_cast<int>(step)); }
    void Skip(Step step) { _skipped |= Bit(step); }
    /// Runs the hooks that are due after a change of the flags.
    void Refresh();
    void Finish();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _finished = false;
    bool _hasRoutines = false;
    uint8_t _skipped = 0;
    uint8_t _listed = 0;
};

}  // namespace engine

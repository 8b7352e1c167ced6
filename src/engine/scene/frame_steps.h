#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The components that want a hook every frame, in the order in which they were enabled.
class FrameSteps {
public:
    void Enlist(Component& component);
    /// While set, only components inside `node` are stepped.
    void RestrictTo(Node* node) { _only = node; }

    void RunStarts();
    void RunFixedUpdates() { Run(Component::Step::Fixed, &Component::OnFixedUpdate); }
    void RunUpdates() { Run(Component::Step::Update, &Component::OnUpdate); }
    void RunLateUpdates() { Run(Component::Step::Late, &Component::OnLateUpdate); }
    void RunLayouts();

private:
    using List = std::vector<Handle<Component>>;

    bool IsDue(const Handle<Component>& component) const;
    List& Pruned(Component::Step step);
    void Run(Component::Step step, void (Component::*hook)());

    List _unstarted;
    std::array<List, 4> _lists;
    Node* _only = nullptr;
};

}  // namespace engine

/*
 * Keeps one list of components for each step and calls their hooks in list order. Components join
 * when they begin to run and are dropped lazily, just before the step goes through its list. A
 * base hook marks its step as skipped, so a component without an override leaves that list after
 * one call.
 */
#include "engine/scene/frame_steps.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

}  // namespace

void FrameSteps::Enlist(Component& component) {
    if (!component._started) _unstarted.emplace_back(component);
    for (size_t index = 0; index < _lists.size(); ++index) {
        const uint8_t bit = Component::Bit(static_cast<Component::Step>(index));
        // The listed bit prevents a second entry when a component is switched off and on again
        // before the list was pruned.
        if (((component._listed | component._skipped) & bit) != 0) continue;
        component._listed |= bit;
        _lists[index].emplace_back(component);
    }
}

void FrameSteps::RunStarts() {
    List postponed;
    // By index: a start hook may enable further components, which start in the same pass.
    for (size_t index = 0; index < _unstarted.size(); ++index) {
        // Copied, because a start hook may enlist more components and move the vector's elements.
        const Handle<Component> component = _unstarted[index];
        if (!component || !component->_running || component->_started) continue;
        if (!IsDue(component)) {
            // Held back by the restriction, it stays in line until a later pass.
            postponed.push_back(component);
            continue;
        }
        component->_started = true;
        RunLogged([&] { component->OnStart(); });
    }
    _unstarted = std::move(postponed);
}

void FrameSteps::RunLayouts() {
    std::vector<std::pair<int, Handle<Component>>> byDepth;
    for (const auto& component : Pruned(Component::Step::Layout)) {
        // The negated depth sorts a node at depth 3, as -3, before the root at 0; the stable sort
        // keeps the list order among equals.
        byDepth.emplace_back(-DepthOf(component->GetNode()), component);
    }
    std::ranges::stable_sort(byDepth, {}, [](const auto& entry) { return entry.first; });
    for (const auto& entry : byDepth) RunLogged([&] { entry.second->OnLayout(); });
}

bool FrameSteps::IsDue(const Handle<Component>& component) const {
    return component && component->_running && (!_only || component->GetNode().IsInside(*_only));
}

FrameSteps::List& FrameSteps::Pruned(Component::Step step) {
    List& list = _lists[static_cast<size_t>(step)];
    const uint8_t bit = Component::Bit(step);
    std::erase_if(list, [bit](const Handle<Component>& component) {
        if (!component) return true;
        if (component->_running && (component->_skipped & bit) == 0) return false;
        component->_listed &= static_cast<uint8_t>(~bit);
        return true;
    });
    return list;
}

void FrameSteps::Run(Component::Step step, void (Component::*hook)()) {
    const List& list = Pruned(step);
    // The count is fixed beforehand, so components enlisted by a hook wait for the next run of
    // this step.
    for (size_t index = 0, count = list.size(); index < count; ++index) {
        if (!IsDue(list[index]) || !list[index]->_started) continue;
        Component& component = *list[index];
        RunLogged([&] { (component.*hook)(); });
    }
}

}  // namespace engine

/*
 * Wraps node and component calls so that callers can pass either kind of object. The component
 * overloads act on the node that holds the component, so its other components are affected as
 * well. Removal comes in two scopes: whole nodes, or components picked by type.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

/// Shorthands on nodes and components. Whatever they destroy goes at the end of the frame.
namespace GameObjectExt {

inline void SetVisible(engine::Node& node, bool visible) {
    node.SetActive(visible);
}
inline void SetVisible(const engine::Component& component, bool visible) {
    component.GetNode().SetActive(visible);
}
/// An empty handle is passed over.
template <class T>
void SetVisible(const engine::Handle<T>& handle, bool visible) {
    // Dereferencing lets overload resolution choose between the node and the component version.
    if (handle) SetVisible(*handle, visible);
}
inline bool IsVisible(const engine::Component& component) {
    return component.GetNode().IsActive();
}

void SetLayer(engine::Node& node, const std::string& layer, bool includeChildren);

/// The component's whole node.
inline void Destroy(const engine::Component& component) {
    component.GetNode().Destroy();
}
void RemoveAllChildren(engine::Node& node);
inline void RemoveAllChildren(const engine::Component& component) {
    RemoveAllChildren(component.GetNode());
}

template <class T>
void RemoveComponent(engine::Node& node) {
    // Only the component that Get returns is destroyed; RemoveComponents takes every match.
    if (T* component = node.Get<T>()) component->Destroy();
}
template <class T>
void RemoveComponents(engine::Node& node) {
    for (const auto& component : node.Components()) {
        // The cast also matches types derived from T, which is how RemoveAllComponents reaches
        // everything by passing the base class.
        if (dynamic_cast<T*>(component.get())) component->Destroy();
    }
}
inline void RemoveAllComponents(engine::Node& node) {
    RemoveComponents<engine::Component>(node);
}

inline std::vector<engine::Node*> FindAllChildren(const engine::Node& node) {
    return node.Children();
}
inline engine::Node* Find(const engine::Node& node, std::string_view name) {
    return node.Find(name);
}
inline engine::Vec2 GetPosition(const engine::Node& node) {
    return node.Position();
}
inline void SetPosY(engine::Node& node, float posY) {
    node.SetPosition({node.Position().x, posY});
}

}  // namespace GameObjectExt

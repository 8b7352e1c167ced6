/*
 * Keeps a tree in which a parent owns its children through unique_ptr and a child points back with
 * a plain pointer. Moves to another parent go through Detach and Adopt; Adopt ends in
 * RefreshActive, which settles the in-hierarchy flags of the subtree before it refreshes the
 * affected components. Changes to active nodes raise the scene's revision through MarkChanged.
 * Destroy merely queues the node with the scene. Rectangles and transforms are not stored but
 * worked out from the ancestors at every call.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <deque>

#include <glm/trigonometric.hpp>

#include "engine/assets/fields.h"
#include "engine/base/type_name.h"
#include "engine/layout/component_registry.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

// Builds the bare structure: nodes, component twins and the map from originals to copies. No
// component fields are taken over yet, because a reference may lead to a part of the subtree that
// has no copy so far.
std::unique_ptr<Node> CopyTree(const Node& original, CopyMap& copies, ComponentPairs& components) {
    auto copy = std::make_unique<Node>(original.GetScene(), original.Name());
    copy->SetId(original.Id());
    copy->SetLayer(original.Layer());
    copy->SetPlacement(original.GetPlacement());
    copy->SetActive(original.IsActive());
    copies[&original] = copy.get();

    for (const auto& owned : original.Components()) {
        Component& component = *owned;
        const ComponentFactory factory = FindComponentFactory(typeid(component));
        if (!factory)
            throw std::logic_error(TypeName(typeid(component)) + " is not registered: it cannot be copied");
        Component& twin = copy->Attach(factory());
        twin.SetEnabled(component.IsEnabled());
        copies[&component] = &twin;
        components.emplace_back(&component, &twin);
    }
    for (const auto& child : original.OwnedChildren()) copy->Adopt(CopyTree(*child, copies, components));
    return copy;
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
    Scene& scene = Scene::Current();
    return (parent ? *parent : scene.Root()).Adopt(std::make_unique<Node>(scene, std::move(name)));
}

Node& Node::Clone(Node* parent) const {
    CopyMap copies;
    ComponentPairs components;
    std::unique_ptr<Node> copy = CopyTree(*this, copies, components);
    // Runs once `copies` is complete, and before Adopt, so that hooks run by the adoption find the
    // fields filled in.
    for (const auto& [original, twin] : components) Fields::Copy(*original, *twin, copies);
    return (parent ? *parent : _scene->Root()).Adopt(std::move(copy));
}

void Node::Destroy() {
    if (!std::exchange(_doomed, true)) _scene->_doomedNodes.emplace_back(this);
}

bool Node::IsBeingDestroyed() const {
    return _doomed || (_parent && _parent->IsBeingDestroyed());
}

void Node::KeepAcrossScenes() {
    // The scene looks at the flag on children of the root alone, so the node has to be one of
    // them.
    SetParent(nullptr, KeepPlace::World);
    _kept = true;
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + '/' + _name : _name;
}

void Node::SetLayer(std::string layer) {
    if (_layer == layer) return;
    _layer = std::move(layer);
    MarkChanged();
}

void Node::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    RefreshActive();
}

Node* Node::Parent() const {
    return _parent == &_scene->Root() ? nullptr : _parent;
}

void Node::SetParent(Node* parent, KeepPlace keep) {
    Node& target = parent ? *parent : _scene->Root();
    if (&target == _parent) return;
    if (target.IsInside(*this)) throw std::logic_error(Path() + " cannot become a child of itself");

    // Both can depend on the parent, so they are read before the node leaves it.
    const Affine world = WorldTransform();
    const Vec2 size = Size();
    target.Adopt(Detach());
    // A parent scaled to zero has no inverse, so the node then keeps its local placement.
    if (keep == KeepPlace::Local || target.WorldTransform().Determinant() == 0) return;

    const Affine local = target.WorldTransform().Inverse() * world;
    // A mirrored transform is expressed as a flipped x scale. With axes (-2, 0) and (0, 2) the
    // determinant is -4, the x axis becomes (2, 0) and the angle is 0 instead of 180 degrees.
    const bool mirrored = local.Determinant() < 0;
    const Vec2 xAxis = mirrored ? -local.xAxis : local.xAxis;
    SetSize(size);
    SetLocalPosition(local.origin);
    SetLocalScale(local.Scale() * Vec2(mirrored ? -1 : 1, 1));
    SetRotation(glm::degrees(std::atan2(xAxis.y, xAxis.x)));
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

// Takes one step and leaves the rest of the path to the node it reached: "../icon" goes to the
// parent, which looks for "icon". An empty step stays where it is, and of children with equal
// names only the first is searched.
Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const Node* next = nullptr;
    if (first.empty() || first == ".") {
        next = this;
    } else if (first == "..") {
        next = Parent();
    } else if (const auto child = std::ranges::find(_children, first, &Node::_name);
               child != _children.end()) {
        next = child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1))
                                                   : const_cast<Node*>(next);
}

// Goes breadth first, testing children as they are queued, so a shallower match wins. The starting
// node itself is not tested.
Node* Node::FindDescendant(std::string_view name) const {
    for (std::deque<const Node*> waiting{this}; !waiting.empty(); waiting.pop_front()) {
        for (const auto& child : waiting.front()->_children) {
            if (child->_name == name) return child.get();
            waiting.push_back(child.get());
        }
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    index = std::clamp(index, 0, _parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    Node* parent = _parent;
    std::unique_ptr<Node> self = Detach();
    // Put back by hand, because Adopt would append it. `index` counts without the node itself:
    // moving A in A, B, C to 2 inserts it behind B and C.
    _parent = parent;
    parent->_children.insert(parent->_children.begin() + index, std::move(self));
}

void Node::SetPlacement(const Placement& placement) {
    SetPlacementValue(_placement, placement);
}

void Node::SetAnchoredPosition(Vec2 position) {
    SetPlacementValue(_placement.anchoredPosition, position);
}

// In a parent 200 wide with a central pivot, an anchor at the right edge lies at 100, so an
// anchored x of -10 gives 90.
Vec2 Node::LocalPosition() const {
    return _placement.AnchorIn(ParentRect()) + _placement.anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - _placement.AnchorIn(ParentRect()));
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

void Node::SetLocalScale(Vec2 scale) {
    SetPlacementValue(_placement.scale, scale);
}

void Node::SetRotation(float degrees) {
    SetPlacementValue(_placement.rotation, degrees);
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    SetPlacementValue(_placement.sizeDelta, sizeDelta);
}

// The inverse of Placement::SizeIn: in a parent 300 wide with anchors 0 and 1, a width of 280 is
// stored as -20.
void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (_placement.anchorMax - _placement.anchorMin));
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    SetPlacementValue(_placement.anchorMin, min);
    SetPlacementValue(_placement.anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
    SetPlacementValue(_placement.pivot, pivot);
}

Rect Node::LocalRect() const {
    // Without stretching, the parent's size would be multiplied by zero, so the climb through the
    // ancestors can stop here.
    const bool stretches = _placement.anchorMin != _placement.anchorMax;
    return _placement.RectIn(stretches ? ParentRect() : Rect());
}

Affine Node::WorldTransform() const {
    const Affine local = _placement.TransformIn(ParentRect());
    return _parent ? _parent->WorldTransform() * local : local;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._node = this;
    MarkChanged();
    attached.Refresh();
    return attached;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.RefreshActive();
    return adopted;
}

void Node::MarkChanged() const {
    if (_activeInHierarchy) _scene->MarkChanged();
}

std::vector<Component*> Node::ComponentsInChildren(Search search) const {
    std::vector<Component*> components;
    CollectComponents(search, components);
    return components;
}

void Node::CollectComponents(Search search, std::vector<Component*>& components) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const auto& child : _children) {
        if (child->_active || search == Search::All) child->CollectComponents(search, components);
    }
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    // The in-hierarchy flag is left as it was, so that a following Adopt refreshes components only
    // if the new parent changes it.
    _parent = nullptr;
    MarkChanged();
    return self;
}

void Node::RefreshActive() {
    // MarkChanged counts active nodes only: this call catches a subtree about to be hidden, the
    // one after SpreadActive a subtree just shown.
    MarkChanged();
    std::vector<Component*> affected;
    SpreadActive(affected);
    MarkChanged();
    // Nothing is freed before the end of the frame, so the hooks cannot invalidate this list.
    for (Component* component : affected) component->Refresh();
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = _active && _parent && _parent->_activeInHierarchy;
    // The flags below depend on this one, so an unchanged flag ends the walk.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActive(affected);
}

}  // namespace engine

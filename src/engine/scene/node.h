#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/placement.h"

namespace engine {

class Scene;

enum class KeepPlace { Local, World };
enum class Search { Active, All };

/// An object of the scene: a name, a rectangle placed in its parent, components and children.
/// The scene owns it; keep a Handle to it.
class Node final : public Object {
public:
    /// A new, empty, active node; at the top level when there is no parent.
    static Node& Create(std::string name = {}, Node* parent = nullptr);
    /// A copy of this subtree with the same local place and active flag. Described fields are taken over,
    /// and references within the subtree lead into the copy.
    Node& Clone(Node* parent) const;
    /// Takes effect at the end of the frame, children included.
    void Destroy();
    bool IsBeingDestroyed() const;
    /// Moves the node to the top level and keeps it when the scene is replaced.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top level down, joined by "/".
    std::string Path() const;
    /// The name under which tests tap it.
    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    /// The render layer that cameras select by. Empty means the parent's, and "Default" at the top.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer);

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    /// Null at the top level.
    Node* Parent() const;
    void SetParent(Node* parent, KeepPlace keep = KeepPlace::Local);
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
    /// A snapshot, so the loop over it may add, move and destroy children.
    std::vector<Node*> Children() const;
    /// By a path of names ("icon/number", ".."), active or not; null when there is none.
    Node* Find(std::string_view path) const;
    /// The nearest descendant of that name.
    Node* FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    /// Later siblings are drawn on top.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount() - 1); }

    // Place

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);
    Vec2 AnchoredPosition() const { return _placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// From the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    /// In the world.
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    Vec2 LocalScale() const { return _placement.scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    Vec2 WorldScale() const { return WorldTransform().Scale(); }
    float Rotation() const { return _placement.rotation; }
    void SetRotation(float degrees);
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    /// The rectangle about the pivot, in the node's own units.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    /// From the node's own units to the world.
    Affine WorldTransform() const;
    Vec2 LocalToWorld(Vec2 point) const { return WorldTransform()(point); }
    Vec2 WorldToLocal(Vec2 point) const { return WorldTransform().Inverse()(point); }

    // Components

    /// On an active node its OnCreate and OnEnable have run when this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }
    /// On this node or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !Parent() ? own : Parent()->GetInParents<T>();
    }
    /// On this node and its descendants, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInChildren(search)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        const std::vector<T*> matches = GetAllInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    // For the engine

    /// A node that belongs to nothing yet and runs no hooks until it is adopted.
    Node(Scene& scene, std::string name) : _scene(&scene), _name(std::move(name)) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    Node& Adopt(std::unique_ptr<Node> child);
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return _children; }
    Scene& GetScene() const { return *_scene; }

private:
    friend class Scene;

    template <class T>
    void SetPlacementValue(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkChanged();
    }
    void MarkChanged() const;
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect(); }
    std::vector<Component*> ComponentsInChildren(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& components) const;
    std::unique_ptr<Node> Detach();
    /// Brings the in-hierarchy flags of the subtree up to date, then runs the hooks that are due.
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);

    Scene* _scene;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Placement _placement;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _kept = false;
    std::string _name;
    std::string _id;
    std::string _layer;
};

}  // namespace engine

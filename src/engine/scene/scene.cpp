/*
 * Holds the nodes under a hidden root and does the work that has to wait for a settled moment,
 * such as destroying and loading. Node::Destroy and Load only leave requests, which FlushDestroyed
 * and FlushLoad carry out. The revision counter tells UpdateLayout whether anything has changed
 * since the last layout pass began.
 */
#include "engine/scene/scene.h"

#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/layout/prefab.h"

namespace engine {

Scene::Scene() : _root(std::make_unique<Node>(*this, "")) {
    // SpreadActive would give a node without a parent a false flag, so the root's is set by hand;
    // the top level depends on it.
    _root->_activeInHierarchy = true;
}

Scene::~Scene() {
    ExpireTree(*_root);
}

Scene& Scene::Current() {
    return Global<Scene>();
}

Node* Scene::FindNode(std::string_view path) const {
    Node* node = _root->Find(path);
    return node ? node : _root->FindDescendant(path);
}

void Scene::UpdateLayout() {
    // A parent's new size can change a child again; that settles within a few passes.
    constexpr int MOST_PASSES = 4;
    for (int pass = 0; pass < MOST_PASSES && _laidOutRevision != _revision; ++pass) {
        // Noted before the pass, so that changes made by the pass itself call for another one.
        _laidOutRevision = _revision;
        _steps.RunLayouts();
    }
}

void Scene::DeliverFocus(bool focused) {
    Deliver([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::DeliverPause(bool paused) {
    Deliver([paused](Component& component) { component.OnPause(paused); });
}

void Scene::DeliverQuit() {
    Deliver([](Component& component) { component.OnQuit(); });
}

void Scene::FlushDestroyed() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        // The list is taken out first, since destroy hooks may queue more; the outer loop picks
        // those up.
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (const auto& node : std::exchange(_doomedNodes, {})) {
            if (node) DestroyNow(*node);
        }
    }
}

void Scene::FlushLoad() {
    if (!_pendingPath) return;
    const std::string path = *std::exchange(_pendingPath, std::nullopt);
    const Prefab layout = Prefab::Load(path);
    if (!layout) return LogError("There is no scene " + path);
    // Built before the old content goes, so a layout that yields nothing leaves the present scene
    // in place.
    std::unique_ptr<Node> content = layout.Build();
    if (!content) return;

    for (Node* node : _root->Children()) {
        if (!node->_kept) node->Destroy();
    }
    FlushDestroyed();
    _loadedPath = path;

    // The whole scene is in place before the first hook, so that each can find all the others.
    std::vector<Component*> components;
    // Adopt would run hooks child by child, so the links are set here by hand.
    for (auto& node : std::exchange(content->_children, {})) {
        node->_parent = _root.get();
        _root->_children.emplace_back(std::move(node))->SpreadActive(components);
    }
    MarkChanged();
    for (Component* component : components) component->Refresh();
    RunLogged([&] { OnLoaded(path); });
}

void Scene::DestroyAll() {
    // What came last depends on what came first, and a destroy hook may still make a node.
    for (const bool kept : {false, true, true}) {
        // Destroy only queues, so the indices hold during the loop, and the last child is queued
        // first.
        for (int index = _root->ChildCount() - 1; index >= 0; --index) {
            if (kept || !_root->Child(index)._kept) _root->Child(index).Destroy();
        }
        FlushDestroyed();
    }
}

void Scene::Deliver(const std::function<void(Component&)>& event) {
    for (Component* component : _root->ComponentsInChildren(Search::Active)) {
        if (component->_created && !component->_finished) RunLogged([&] { event(*component); });
    }
}

void Scene::DestroyNow(Node& node) {
    node.SetActive(false);
    for (Component* component : node.ComponentsInChildren(Search::All)) {
        // An earlier hook may have moved it out of harm's way.
        if (component->GetNode().IsInside(node)) component->Finish();
    }
    ExpireTree(node);
    // The returned pointer is dropped, which frees what is left of the subtree.
    node.Detach();
}

void Scene::ExpireTree(Node& node) {
    node.Expire();
    for (const auto& component : node._components) component->Expire();
    for (const auto& child : node._children) ExpireTree(*child);
}

void Scene::DestroyNow(Component& component) {
    component.Finish();
    component.Expire();
    // Has to come before the erasure, which frees the component.
    component.MarkChanged();
    std::erase_if(component.GetNode()._components,
                  [&](const auto& owned) { return owned.get() == &component; });
}

}  // namespace engine

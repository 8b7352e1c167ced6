#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/frame_steps.h"
#include "engine/scene/node.h"

namespace engine {

/// Owns every node. The Runtime has one, whose content is replaced when another scene file is loaded.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    /// At the end of the frame, destroys all that is not kept across scenes and builds the layout at
    /// `path` ("_Scenes/2.Main"), whose root's children become the top level.
    void Load(std::string path) { _pendingPath = std::move(path); }
    const std::string& LoadedPath() const { return _loadedPath; }
    /// Raised with the path, after the new scene's creation hooks and before its start hooks.
    Signal<const std::string&> OnLoaded;

    /// The hidden parent of the top-level nodes.
    Node& Root() const { return *_root; }
    /// By its path from the top level, or by its name anywhere.
    Node* FindNode(std::string_view path) const;
    /// Among the components on active nodes.
    template <class T>
    T* Find() const {
        return _root->GetInChildren<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const {
        return _root->GetAllInChildren<T>();
    }

    /// Grows whenever a value that may show on screen changes.
    uint64_t Revision() const { return _revision; }
    void MarkChanged() { ++_revision; }
    /// Runs the layout groups now, for code that needs their result before the frame ends.
    void UpdateLayout();

    // For the frame loop

    FrameSteps& Steps() { return _steps; }
    void DeliverFocus(bool focused);
    void DeliverPause(bool paused);
    void DeliverQuit();
    void FlushDestroyed();
    void FlushLoad();
    void DestroyAll();

private:
    friend class Node;
    friend class Component;

    void Deliver(const std::function<void(Component&)>& event);
    void DestroyNow(Node& node);
    static void ExpireTree(Node& node);
    static void DestroyNow(Component& component);

    FrameSteps _steps;
    std::unique_ptr<Node> _root;
    std::vector<Handle<Node>> _doomedNodes;
    std::vector<Handle<Component>> _doomedComponents;
    std::optional<std::string> _pendingPath;
    std::string _loadedPath;
    uint64_t _revision = 1;
    uint64_t _laidOutRevision = 0;
};

}  // namespace engine

/*
 * Makes nodes from a layout path through the global LayoutLibrary. Load only checks that the
 * layout exists; reading and expanding wait for Build, which Instantiate calls before it hands the
 * tree to a parent.
 */
#include "engine/layout/prefab.h"

#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/layout/layout_library.h"
#include "engine/layout/node_reader.h"
#include "engine/scene/scene.h"

namespace engine {

Prefab Prefab::Load(std::string_view path) {
    Prefab prefab;
    if (Global<LayoutLibrary>().Contains(std::string(path))) prefab._path = path;
    return prefab;
}

Node* Prefab::Instantiate(Node* parent) const {
    std::unique_ptr<Node> root = Build();
    if (!root) return nullptr;
    // Without a parent the tree goes under the root of the current scene.
    return &(parent ? *parent : Scene::Current().Root()).Adopt(std::move(root));
}

std::unique_ptr<Node> Prefab::Build() const {
    try {
        if (_path.empty()) throw AssetError("A layout that does not exist was asked for");
        auto& library = Global<LayoutLibrary>();
        // The source goes along with the layout, so one imported from a pack takes its pictures
        // from there.
        return ReadNodeTree(library.Expanded(_path), {library.SourceOf(_path), _path + ".json"});
    } catch (const AssetError& error) {
        LogError(error.what());
        return nullptr;
    }
}

void ReadField(const FieldValue& value, Prefab& field) {
    field = value.IsNull() ? Prefab() : Prefab::Load(value.AsText());
    // Load answers an unknown path with an empty prefab, so the error is raised here; a null is a
    // valid way to leave the field empty.
    if (!field && !value.IsNull()) value.Fail("there is no layout " + value.AsText());
}

}  // namespace engine

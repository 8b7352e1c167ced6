/*
 * Turns paths into layouts and pictures, read either from the bundle or from the built-in assets.
 * The loaders for nodes first get a Prefab from LoadResourceGameObject and then instantiate it, so
 * each call makes a new node even when the layout is cached.
 */
#include "core/resources/resource_manager.h"

#include "engine/layout/layout_library.h"

using engine::Node;
using engine::Picture;
using engine::Prefab;

Prefab ResourceManager::ReadBundledLayout(const std::string& name) const {
    // A layout the bundle lacks gives an empty Prefab quietly; one that is there but fails to
    // import is logged as well.
    if (!Bundle->Contains(name + ".json")) return {};
    try {
        return Prefab::Load(engine::Global<engine::LayoutLibrary>().Import(Bundle, name));
    } catch (const engine::AssetError& error) {
        engine::LogError(error.what());
        return {};
    }
}

Prefab ResourceManager::LoadResourceGameObject(const std::string& path) {
    const auto prefab = ReadsBundle() ? Read<Prefab>(path) : LoadResourceUnit<Prefab>(path).As<Prefab>();
    return prefab ? *prefab : Prefab();
}

Node* ResourceManager::LoadPrefab(const std::string& path, Node* parent) {
    const Prefab prefab = LoadResourceGameObject(ResolutionResolver::Instance().GetResourceFullPath(path));
    return prefab ? prefab.Instantiate(parent) : nullptr;
}

const std::vector<Picture>& ResourceManager::LoadMultiSpriteResource(const std::string& path) {
    // The empty list is filed before reading, so a missing file is tried once. The returned
    // reference stays valid as other paths are added, because std::map does not move its entries.
    const auto [entry, isNew] = mLoadedSpriteList.try_emplace(path);
    if (isNew) {
        const auto pictures =
            Read<std::vector<Picture>>(ResolutionResolver::Instance().GetResourceFullPath(path));
        if (pictures) entry->second = *pictures;
    }
    return entry->second;
}

Picture ResourceManager::LoadServerSprite(const std::string& name) {
    const auto picture = LoadResourceAsType<Picture>("server/" + name);
    return picture ? *picture : Picture();
}

Node* ResourceManager::LoadServerPrefab(const std::string& name, Node* parent) {
    // This path gets no resolution folder, unlike the one in LoadPrefab.
    const Prefab prefab = LoadResourceGameObject("server/" + name);
    Node* instance = prefab ? prefab.Instantiate(parent) : nullptr;
    // Without a parent the instance keeps the placement and active state of its layout.
    if (instance && parent) {
        instance->SetLocalPosition({0, 0});
        instance->SetLocalScale(1);
        instance->SetActive(true);
    }
    return instance;
}

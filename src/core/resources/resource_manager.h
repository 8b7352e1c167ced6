#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/resources/resolution_resolver.h"
#include "core/resources/resource_unit.h"
#include "core/singletons/component_singletons.h"
#include "engine/assets/fields.h"
#include "engine/layout/prefab.h"

/// Loads built-in assets by path and keeps each answer, "missing" included, for the rest of the run.
/// An asset is a Prefab, a Picture or a type with Describe.
class ResourceManager : public ComponentSingleton<ResourceManager> {
public:
    /// The path is taken as it is.
    template <class T>
    const ResourceUnit& LoadResourceUnit(const std::string& path) {
        return Cached<T>(path, path);
    }
    /// The layout at a full path; empty when there is none. One from the bundle is not kept.
    engine::Prefab LoadResourceGameObject(const std::string& path);

    /// These look below the resolution folder, and answer null for what is missing.
    engine::Node* LoadPrefab(const std::string& path, engine::Node* parent = nullptr);
    /// An instance always has its layout's name, so this is LoadPrefab.
    engine::Node* LoadPrefabWithSameName(const std::string& path, engine::Node* parent = nullptr) {
        return LoadPrefab(path, parent);
    }
    template <class T>
    std::shared_ptr<T> LoadResourceAsType(const std::string& path) {
        return Cached<T>(path, ResolutionResolver::Instance().GetResourceFullPath(path)).template As<T>();
    }
    /// The file is a list of picture names.
    const std::vector<engine::Picture>& LoadMultiSpriteResource(const std::string& path);

    engine::Picture LoadServerSprite(const std::string& name);
    engine::Node* LoadServerPrefab(const std::string& name, engine::Node* parent = nullptr);

    /// The part after the last "/".
    static std::string getAssetName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

    /// When switched on, assets come from this pack, by their name alone.
    engine::AssetSourcePtr Bundle;
    bool IsUseAssetBundle = false;

private:
    bool ReadsBundle() const { return IsUseAssetBundle && Bundle; }
    engine::Prefab ReadBundledLayout(const std::string& name) const;

    template <class T>
    std::shared_ptr<T> Read(const std::string& path) const {
        const bool fromBundle = ReadsBundle();
        const std::string name = fromBundle ? getAssetName(path) : path;
        const engine::AssetSourcePtr& source = fromBundle ? Bundle : engine::BuiltInAssets();
        if constexpr (std::same_as<T, engine::Prefab>) {
            const T asset = fromBundle ? ReadBundledLayout(name) : T::Load(name);
            return asset ? std::make_shared<T>(asset) : nullptr;
        } else if constexpr (std::same_as<T, engine::Picture>) {
            const T asset = T::Load(name, source);
            return asset ? std::make_shared<T>(asset) : nullptr;
        } else {
            return engine::LoadAsset<T>(name, source);
        }
    }

    template <class T>
    const ResourceUnit& Cached(const std::string& key, const std::string& path) {
        const auto [entry, isNew] = mLoadedResourceUnit.try_emplace(key);
        ResourceUnit& unit = entry->second;
        if (isNew) {
            unit.mPath = path;
            if (std::same_as<T, engine::Prefab>) unit.mResourceType = ResourceUnit::ResourceType::PREFAB;
            if (auto asset = Read<T>(path)) unit.mAsset = std::move(asset);
        }
        return unit;
    }

    std::map<std::string, ResourceUnit> mLoadedResourceUnit;
    std::map<std::string, std::vector<engine::Picture>> mLoadedSpriteList;
};

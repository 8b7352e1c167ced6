#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/assets/asset_source.h"

/// One cached asset, or the knowledge that its path holds none.
struct ResourceUnit {
    enum class ResourceType { ASSET, PREFAB };

    std::string mPath;
    /// A shared_ptr to the asset, or empty.
    std::any mAsset;
    ResourceType mResourceType = ResourceType::ASSET;
    /// For a unit that brings a pack of its own and is freed by count; ResourceManager makes none such.
    engine::AssetSourcePtr mAssetBundle;
    int mAssetBundleSize = 0;
    int mReferenceCount = 0;

    /// Null when the asset is missing or of another type.
    template <class T>
    std::shared_ptr<T> As() const {
        const auto* asset = std::any_cast<std::shared_ptr<T>>(&mAsset);
        return asset ? *asset : nullptr;
    }

    void Dispose() {
        mAsset.reset();
        mAssetBundle.reset();
    }
};

#pragma once

#include <any>
#include <memory>
#include <string>

// One cached asset, or the knowledge that its path holds none.
struct ResourceUnit {
    enum class ResourceType { ASSET, PREFAB };

    std::string mPath;
    // A shared_ptr to the asset, or empty.
    std::any mAsset;
    ResourceType mResourceType = ResourceType::ASSET;

    // Null when the asset is missing or of another type.
    template <class T>
    std::shared_ptr<T> As() const {
        const auto* asset = std::any_cast<std::shared_ptr<T>>(&mAsset);
        return asset ? *asset : nullptr;
    }

    void Dispose() { mAsset.reset(); }
};

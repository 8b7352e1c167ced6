#pragma once

#include <functional>
#include <memory>

#include "engine/assets/fields.h"
#include "platform/packs/content_pack.h"

namespace Kavrin {

/// An open content pack. What was loaded from it keeps alive as much of it as it needs.
using Bundle = std::shared_ptr<const platform::ContentPack>;
using BundleCallback = std::function<void(const Bundle&)>;
/// Whether a downloaded pack is good enough to take the place of the stored one.
using BundleCheck = std::function<bool(const Bundle&)>;

/// The asset that the pack is about; null when there is none, or it is not a T.
template <class T>
std::shared_ptr<T> LoadFirstAsset(const Bundle& bundle) {
    const auto names = bundle->AssetNames();
    return names.empty() ? nullptr : engine::LoadAsset<T>(names.front(), bundle);
}

}  // namespace Kavrin

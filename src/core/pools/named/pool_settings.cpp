/*
 * Holds the data a pool is built from and the changes made to a copy when it is handed out. The
 * constructors fill in a pool with one template or with several, RecalculateWeights splits 100
 * percent among the templates, and ApplyTo carries out the optional placement settings on a node.
 */
#include "core/pools/named/pool_settings.h"

#include "core/utils/vector_ext.h"
#include "engine/layout/binding.h"

namespace Sorbel {

void MultiPoolPrefab::Describe(engine::Fields& fields) {
    fields("prefab", prefab)("weight", weight)("isWeightLocked", isWeightLocked);
}

PoolSettings::PoolSettings(std::string name, NodeHandle prefab, int size, bool willGrow, NodeHandle container)
    : name(std::move(name)),
      singlePoolPrefab(std::move(prefab)),
      size(size),
      autoSizeIncrement(willGrow),
      objectsContainer(std::move(container)) {}

// Sets the type to Multi; the constructor for one template relies on the default, Single.
PoolSettings::PoolSettings(std::string name, std::vector<MultiPoolPrefab> prefabs, int size, bool willGrow,
                           NodeHandle container)
    : name(std::move(name)),
      type(PoolType::Multi),
      multiPoolPrefabsList(std::move(prefabs)),
      size(size),
      autoSizeIncrement(willGrow),
      objectsContainer(std::move(container)) {}

void PoolSettings::Describe(engine::Fields& fields) {
    fields("name", name)("type", type)("size", size)("autoSizeIncrement", autoSizeIncrement);
    fields("singlePoolPrefab", singlePoolPrefab)("multiPoolPrefabsList", multiPoolPrefabsList);
    fields("objectsContainer", objectsContainer);
}

void PoolSettings::RecalculateWeights() {
    int remainder = 100;
    std::vector<MultiPoolPrefab*> unlocked;
    for (MultiPoolPrefab& entry : multiPoolPrefabsList) {
        if (entry.isWeightLocked) {
            remainder -= entry.weight;
        } else {
            unlocked.push_back(&entry);
        }
    }
    const int count = static_cast<int>(unlocked.size());
    // The first `remainder % count` entries take one more, so that the sum stays exact: with 30
    // locked and four others, 70 gives 18, 18, 17, 17. With no unlocked entry the loop does not
    // run, so nothing is divided by zero.
    for (int i = 0; i < count; ++i) unlocked[i]->weight = remainder / count + (i < remainder % count ? 1 : 0);
}

void PooledObjectSettings::ApplyTo(engine::Node& copy) const {
    // The parent comes first because the local values below are relative to it. If both positions
    // are set, the local one is applied last and wins.
    if (parrent) copy.SetParent(parrent->Get(), engine::KeepPlace::World);
    if (position) copy.SetPosition(*position);
    if (localPosition) copy.SetLocalPosition(*localPosition);
    if (eulerRotation) Vector2Ext::SetWorldRotation(copy, *eulerRotation);
    if (localScale) copy.SetLocalScale(*localScale);
    // Always applied, and last, so a copy is switched on only once it is in place.
    copy.SetActive(activate);
}

}  // namespace Sorbel

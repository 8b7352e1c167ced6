/*
 * Keeps named pools in one registry component, reached through Held(). Init publishes the registry
 * and then builds the listed pools through AddPool, the same path later callers take.
 * GetPoolByName adopts the scene's registry when none is held, and AddPool creates one if that
 * finds nothing.
 */
#include "core/pools/named/pool_manager.h"

#include <algorithm>

#include "engine/layout/binding.h"

namespace Sorbel {
namespace {

struct SpawnCount {
    int amount = 0;
};

}  // namespace

REGISTER_COMPONENT(PoolManager);

void PoolManager::Describe(engine::Fields& fields) {
    fields("poolsList", _poolsList)("objectsContainer", _objectsContainer)("currentCacheId", _currentCacheId);
}

void PoolManager::Init() {
    // Must precede the loop: AddPool files each pool with whichever registry is held.
    Held() = this;
    if (std::exchange(_isInited, true)) return;
    for (const PoolSettings& settings : _poolsList) AddPool(settings);
}

void PoolManager::InitSingletone() {
    if (auto* found = engine::Scene::Current().Find<PoolManager>()) found->Init();
}

std::shared_ptr<Pool> PoolManager::GetPoolByName(std::string_view name) {
    if (!Held()) InitSingletone();
    if (!Held()) return nullptr;
    const auto found = std::ranges::find(Held()->_pools, name, &Pool::Name);
    return found == Held()->_pools.end() ? nullptr : *found;
}

bool PoolManager::PoolExists(std::string_view name) {
    // Unlike GetPoolByName, this does not adopt the scene's registry, so the answer is false until
    // one is held.
    return Held() && GetPoolByName(name);
}

std::shared_ptr<Pool> PoolManager::AddPool(const PoolSettings& settings) {
    if (auto existing = GetPoolByName(settings.name)) {
        engine::LogError("[Pool manager] Adding a new pool failed. Name \"" + settings.name +
                         "\" already exists.");
        return existing;
    }
    PoolManager& registry = Held() ? *Held() : CreateOnNewNode("PoolManager");
    // The local shared_ptr keeps the pool reachable even if Initialize adds pools and the vector
    // reallocates.
    auto pool = registry._pools.emplace_back(std::make_shared<Pool>(settings));
    pool->Initialize();
    return pool;
}

void PoolManager::DestroyPool(Pool& pool) {
    pool.Clear();
    // Matches by address, not name. If the registry had the last pointer, `pool` dangles
    // afterwards.
    if (Held())
        std::erase_if(Held()->_pools, [gone = &pool](const auto& listed) { return listed.get() == gone; });
}

engine::Node& PoolManager::SpawnObject(const engine::Node& prefab, engine::Node* parent) {
    ++engine::Global<SpawnCount>().amount;
    return prefab.Clone(parent);
}

int PoolManager::SpawnedObjectsAmount() {
    return engine::Global<SpawnCount>().amount;
}

bool PoolManager::IsAllPrefabsAssignedAtPool(std::size_t index) const {
    // An index past the end counts as assigned.
    return index >= _pools.size() || _pools[index]->IsAllPrefabsAssigned();
}

}  // namespace Sorbel

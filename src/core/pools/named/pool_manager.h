#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/pools/named/pool.h"
#include "core/singletons/component_singletons.h"

namespace Sorbel {

/// The file in which a design tool keeps what it knows of the pools.
struct PoolManagerCache {
    static constexpr const char* FILE_NAME = "PoolManagerCache";
};

/// The registry of named pools: those that its layout lists, and those added later. They go with it.
class PoolManager : public SingletonComponent<PoolManager> {
public:
    /// Adopts the registry of the scene, if it has one.
    static void InitSingletone();
    /// Null when there is no such pool.
    static std::shared_ptr<Pool> GetPoolByName(std::string_view name);
    static bool PoolExists(std::string_view name);
    /// A name that is taken is an error, and answers the pool that has it. Makes a registry if need be.
    static std::shared_ptr<Pool> AddPool(const PoolSettings& settings);
    static void DestroyPool(Pool& pool);

    static engine::Node& SpawnObject(const engine::Node& prefab, engine::Node* parent);
    /// How many copies all pools have made.
    static int SpawnedObjectsAmount();
    static engine::Node* ObjectsContainerTransform() { return nullptr; }

    void Init();
    bool IsAllPrefabsAssignedAtPool(std::size_t index) const;
    void RecalculateWeightsAtPool(std::size_t index) { _pools.at(index)->RecalculateWeights(); }

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override { Init(); }

    std::vector<PoolSettings> _poolsList;
    std::vector<std::shared_ptr<Pool>> _pools;
    bool _isInited = false;
    /// For design tools: each pool has a container of its own.
    engine::Handle<engine::Node> _objectsContainer;
    std::string _currentCacheId;
};

}  // namespace Sorbel

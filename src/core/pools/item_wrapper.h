#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/pools/pooling.h"
#include "engine/base/globals.h"

/// Lets a node or component that knows nothing of pools be pooled. What happens to it on its way back
/// is registered once per wrapped type and pool id.
template <class T>
class ItemWrapper final : public IPoolable {
public:
    ItemWrapper(int poolId, engine::Handle<T> obj) : Obj(std::move(obj)), PoolId(poolId) {}

    /// Replaces an earlier action of that id. It stays for the whole run, so it must not capture a bare
    /// `this`.
    static void SetReleaseFunc(int poolId, std::function<void(T&)> release) {
        engine::Global<ReleaseFuncs>().byPoolId[poolId] = std::move(release);
    }

    int GetId() const override { return _id; }
    void SetId(int id) override { _id = id; }
    void SetPooling(std::weak_ptr<IPooling> pool) override { _pool = std::move(pool); }
    void Release() override {
        const auto& release = engine::Global<ReleaseFuncs>().byPoolId[PoolId];
        if (release && Obj) release(*Obj);
    }

    void GetBackPool() {
        if (const auto pool = _pool.lock()) pool->GetBack(*this);
    }

    engine::Handle<T> Obj;
    int PoolId;

private:
    struct ReleaseFuncs {
        std::map<int, std::function<void(T&)>> byPoolId;
    };

    int _id = 0;
    std::weak_ptr<IPooling> _pool;
};

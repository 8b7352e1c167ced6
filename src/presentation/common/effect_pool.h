#pragma once

#include <memory>

#include "core/pools/item_wrapper.h"
#include "engine/scene/node.h"

/// A component out of an EffectPool. `Obj` is the component; `GetBackPool` hides it and hands it back.
template <class T>
using Pooled = std::shared_ptr<ItemWrapper<T>>;

/// Copies of a switched-off template, made beside it when first needed. They are handed out switched off.
template <class T>
class EffectPool {
public:
    Pooled<T> Take(const engine::Handle<T>& original) {
        if (!_pool) {
            ItemWrapper<T>::SetReleaseFunc(POOL_ID, [](T& effect) { effect.GetNode().SetActive(false); });
            _pool = Pooling<ItemWrapper<T>>::GetPooling([original] {
                const engine::Node& node = original->GetNode();
                return std::make_shared<ItemWrapper<T>>(POOL_ID, node.Clone(node.Parent()).template Get<T>());
            });
        }
        return _pool->GetFreeObject();
    }

    void GetBackAll() {
        if (_pool) _pool->GetBackAll();
    }

private:
    /// All these pools release alike, so they share an id; those of the scene count up from 0.
    static constexpr int POOL_ID = -1;

    std::shared_ptr<Pooling<ItemWrapper<T>>> _pool;
};

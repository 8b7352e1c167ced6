#pragma once

#include <memory>

#include "core/pools/item_wrapper.h"
#include "engine/scene/node.h"

/// A pool of copies of one template node. A returned copy goes back under the container, switched off.
class SceneObjectPooling : public engine::Component {
public:
    using Item = ItemWrapper<engine::Node>;

    /// These pools number themselves from 0 up without end, so any other pool of nodes takes an id
    /// below zero, or one from NextPoolId.
    static int NextPoolId();

    virtual void Init();
    int PoolId() const { return _poolId; }
    bool IsInited() const { return _pool != nullptr; }
    Pooling<Item>& Pool();

    void Describe(engine::Fields& fields) override;

protected:
    void OnCreate() override { Init(); }

private:
    /// This node itself unless set.
    engine::Handle<engine::Node> _container;
    engine::Handle<engine::Node> _template;
    int _poolId = 0;
    std::shared_ptr<Pooling<Item>> _pool;
};

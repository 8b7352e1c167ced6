/*
 * Builds a pool of node copies on first need, from OnCreate or from the first call to Pool(),
 * whichever is earlier. Each pool takes its own id, which links its items to the release function
 * registered here.
 */
#include "core/pools/scene_object_pooling.h"

#include "engine/layout/binding.h"

namespace {

struct PoolCounter {
    int next = 0;
};

}  // namespace

REGISTER_COMPONENT(SceneObjectPooling);

void SceneObjectPooling::Describe(engine::Fields& fields) {
    fields("_container", _container)("_template", _template);
}

int SceneObjectPooling::NextPoolId() {
    return engine::Global<PoolCounter>().next++;
}

void SceneObjectPooling::Init() {
    if (IsInited()) return;
    if (!_container) _container = GetNode();
    _poolId = NextPoolId();
    // Captures handles and the id by value, not `this`, so neither function depends on the
    // component's lifetime.
    _pool = Pooling<Item>::GetPooling([id = _poolId, original = _template, container = _container] {
        return std::make_shared<Item>(id, original->Clone(container.Get()));
    });
    Item::SetReleaseFunc(_poolId, [container = _container](engine::Node& copy) {
        // If the container is gone, the copy keeps its parent and is just switched off.
        if (container) copy.SetParent(container.Get());
        copy.SetActive(false);
    });
}

Pooling<SceneObjectPooling::Item>& SceneObjectPooling::Pool() {
    Init();
    return *_pool;
}

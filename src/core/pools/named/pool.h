#pragma once

#include <string_view>
#include <vector>

#include "core/pools/named/pool_settings.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace Sorbel {

/// Copies of one template node, or of several by weight. A copy is in use while it is switched on, so
/// switching it off returns it. Requests answer null when none is free and the pool may not grow.
class Pool {
public:
    explicit Pool(PoolSettings settings);
    virtual ~Pool() = default;

    /// Makes the first copies; the first request does that too.
    void Initialize();

    engine::Node* GetPooledObject(const PooledObjectSettings& settings);
    engine::Node* GetPooledObject(bool activateObject = true) {
        return GetPooledObject({.activate = activateObject});
    }
    engine::Node* GetPooledObject(engine::Vec2 position, bool activateObject = true) {
        return GetPooledObject({.activate = activateObject, .position = position});
    }
    engine::Node* GetHierarchyPooledObject(bool activateObject = true) {
        return GetPooledObject({.activate = activateObject, .useActiveOnHierarchy = true});
    }
    engine::Node* GetHierarchyPooledObject(engine::Vec2 position, bool activateObject = true) {
        return GetPooledObject(
            {.activate = activateObject, .useActiveOnHierarchy = true, .position = position});
    }
    /// The index -1 draws a template by weight.
    engine::Node* GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& settings);

    void ReturnToPoolEverything(bool resetParrent = false);
    void ResetParrents();
    /// Destroys every copy.
    void Clear();

    const PoolSettings& Settings() const { return _settings; }
    const std::string& Name() const { return _settings.name; }
    bool IsRuntimeCreated() const { return _isRuntimeCreated; }
    int MultiPoolPrefabsAmount() const { return static_cast<int>(_settings.multiPoolPrefabsList.size()); }
    const MultiPoolPrefab& MultiPoolPrefabByIndex(int index) const {
        return _settings.multiPoolPrefabsList.at(index);
    }
    void RecalculateWeights() { _settings.RecalculateWeights(); }
    bool IsAllPrefabsAssigned() const;

protected:
    virtual void InitGenericSingleObject(engine::Node& /*copy*/) {}
    virtual void InitGenericMultiObject(int /*templateIndex*/, engine::Node& /*copy*/) {}
    virtual void OnPoolCleared() {}

private:
    bool IsMulti() const { return _settings.type == PoolType::Multi; }
    int TemplateCount() const { return IsMulti() ? MultiPoolPrefabsAmount() : 1; }
    engine::Node* Template(int index) const;
    int DrawTemplate() const;
    engine::Node* AddCopy(int index, std::string_view nameAddition);
    std::vector<engine::Node*> AllCopies() const;

    PoolSettings _settings;
    bool _isRuntimeCreated;
    bool _inited = false;
    /// By template.
    std::vector<std::vector<engine::Handle<engine::Node>>> _copies;
};

/// A pool that answers the component T of its copies. Every template must carry one.
template <class T>
class PoolGeneric : public Pool {
public:
    using Pool::Pool;

    /// These take the arguments of GetPooledObject and GetHierarchyPooledObject.
    T* GetPooledComponent(const auto&... arguments) { return ComponentOf(GetPooledObject(arguments...)); }
    T* GetHierarchyPooledComponent(const auto&... arguments) {
        return ComponentOf(GetHierarchyPooledObject(arguments...));
    }
    T* GetPooledComponentSingleType(const PooledObjectSettings& settings) {
        return GetPooledComponentMultiType(settings, 0);
    }
    T* GetPooledComponentMultiType(const PooledObjectSettings& settings, int index = -1) {
        return ComponentOf(GetMultiPooledObjectByIndex(index, settings));
    }

private:
    static T* ComponentOf(const engine::Node* copy) { return copy ? copy->Get<T>() : nullptr; }

    void InitGenericMultiObject(int /*templateIndex*/, engine::Node& copy) override {
        InitGenericSingleObject(copy);
    }
    void InitGenericSingleObject(engine::Node& copy) override {
        if (copy.Get<T>()) return;
        engine::LogError("There's no attached component of type: " + engine::TypeName(typeid(T)) +
                         " on prefab at pool called: " + Name());
    }
};

}  // namespace Sorbel

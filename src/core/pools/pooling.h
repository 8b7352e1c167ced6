#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/object.h"
#include "engine/scene/component.h"

class IPoolable;

/// A pool as its items see it.
class IPooling {
public:
    virtual ~IPooling() = default;
    virtual void GetBack(IPoolable& item) = 0;
};

/// An item that knows it is pooled.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual int GetId() const = 0;
    virtual void SetId(int id) = 0;
    /// Called when the item goes back to its pool.
    virtual void Release() = 0;
    virtual void SetPooling(std::weak_ptr<IPooling> pool) = 0;
};

/// Hands out the item that has waited longest, or makes a new one. It never destroys or shrinks.
/// Components stay the scene's and are held by handle; other items are shared with their users.
template <class T>
class Pooling final : public IPooling, public std::enable_shared_from_this<Pooling<T>> {
public:
    using Item =
        std::conditional_t<std::is_base_of_v<engine::Component, T>, engine::Handle<T>, std::shared_ptr<T>>;

    static std::shared_ptr<Pooling> GetPooling(std::function<Item()> createMethod) {
        return std::shared_ptr<Pooling>(new Pooling(std::move(createMethod)));
    }

    Item GetFreeObject() {
        // The scene may have destroyed an item while it waited.
        while (!_freeObjects.empty() && !_freeObjects.front()) _freeObjects.pop_front();
        Item item;
        if (_freeObjects.empty()) {
            item = _createMethod();
            if (!item) return item;
            item->SetId(_id++);
            item->SetPooling(this->weak_from_this());
        } else {
            item = std::move(_freeObjects.front());
            _freeObjects.pop_front();
        }
        _busyObjects[item->GetId()] = item;
        return item;
    }

    /// An item that is not out is ignored: queued twice, it would go to two users.
    void GetBack(IPoolable& item) override {
        const auto busy = _busyObjects.find(item.GetId());
        if (busy == _busyObjects.end() || !busy->second || &*busy->second != &item) return;
        Item returned = std::move(busy->second);
        _busyObjects.erase(busy);
        returned->Release();
        _freeObjects.push_back(std::move(returned));
    }

    void GetBack(const Item& item) {
        if (item) GetBack(*item);
    }

    void GetBackAll() {
        ForEachActiveItems([this](T& item) { GetBack(item); });
        std::erase_if(_busyObjects, [](const auto& entry) { return !entry.second; });
    }

    void ForEachActiveItems(const std::function<void(T&)>& handler) {
        if (!handler) return;
        const auto busy = _busyObjects;
        for (const auto& [id, item] : busy) {
            if (item) handler(*item);
        }
    }

private:
    explicit Pooling(std::function<Item()> createMethod) : _createMethod(std::move(createMethod)) {}

    int _id = std::numeric_limits<int>::min();
    std::function<Item()> _createMethod;
    std::deque<Item> _freeObjects;
    std::map<int, Item> _busyObjects;
};

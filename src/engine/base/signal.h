#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"

namespace engine {

using Action = std::function<void()>;

/// An event. A subscription ends with its owner; handlers run in the order of subscribing.
/// Handlers may connect and disconnect while it is raised: new ones wait for the next time.
template <class... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    void Connect(Owner owner, Handler handler) {
        std::erase_if(_slots, [](const auto& slot) { return !slot->owner.IsAlive(); });
        _slots.push_back(std::make_shared<Slot>(Slot{std::move(owner), std::move(handler)}));
    }

    /// Connects in place of whatever `owner` had connected before.
    void Reconnect(const Owner& owner, Handler handler) {
        Disconnect(owner);
        Connect(owner, std::move(handler));
    }

    void Disconnect(const Owner& owner) {
        for (const auto& slot : _slots) {
            if (slot->owner == owner) slot->owner = {};
        }
    }

    void Clear() {
        for (const auto& slot : _slots) slot->owner = {};
        _slots.clear();
    }

    bool HasHandlers() const {
        return std::ranges::any_of(_slots, [](const auto& slot) { return slot->owner.IsAlive(); });
    }

    void operator()(Arguments... arguments) const {
        const auto slots = _slots;
        for (const auto& slot : slots) {
            if (slot->owner.IsAlive() && slot->handler) slot->handler(arguments...);
        }
    }

private:
    struct Slot {
        Owner owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace engine

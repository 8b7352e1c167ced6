#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

enum class GameEvent { WatchVideoSuccess, GameRestart };

/// A listener of EventCenter. Copies are the same listener: keep one to remove it later.
template <class... Args>
class Callback {
public:
    explicit Callback(std::function<void(Args...)> function)
        : _function(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    void operator()(Args... arguments) const { (*_function)(arguments...); }
    const void* Identity() const { return _function.get(); }

private:
    std::shared_ptr<std::function<void(Args...)>> _function;
};

/// A messenger whose listeners take typed arguments. All listeners of one event, and its
/// broadcasts, must agree on those types.
class EventCenter {
public:
    struct ListenerException : std::logic_error {
        using std::logic_error::logic_error;
    };
    struct BroadcastException : std::logic_error {
        using std::logic_error::logic_error;
    };

    template <class... Args>
    static void AddListener(GameEvent event, const Callback<Args...>& listener) {
        OnListenerAdding(event, typeid(listener)).push_back({listener.Identity(), listener});
    }

    template <class... Args>
    static void RemoveListener(GameEvent event, const Callback<Args...>& listener) {
        Listeners& listeners = OnListenerRemoving(event, typeid(listener));
        const auto last =
            std::ranges::find(listeners.rbegin(), listeners.rend(), listener.Identity(), &Listener::identity);
        if (last != listeners.rend()) listeners.erase(std::next(last).base());
        OnListenerRemoved(event);
    }

    template <class... Args>
    static void Broadcast(GameEvent event, Args... arguments) {
        for (const Listener& listener : OnBroadcasting(event, typeid(Callback<Args...>))) {
            std::any_cast<const Callback<Args...>&>(listener.callback)(arguments...);
        }
    }

    static void MarkAsPermanent(GameEvent event);
    /// Forgets the listeners of every event that is not permanent.
    static void Cleanup();
    /// Writes the table to the engine's log.
    static void PrEGameEventEventTable();

private:
    struct Listener {
        const void* identity;
        std::any callback;
    };
    using Listeners = std::vector<Listener>;

    static Listeners& OnListenerAdding(GameEvent event, const std::type_info& kind);
    static Listeners& OnListenerRemoving(GameEvent event, const std::type_info& kind);
    static void OnListenerRemoved(GameEvent event);
    /// A copy, so that listeners may come and go during the broadcast.
    static Listeners OnBroadcasting(GameEvent event, const std::type_info& kind);
    static BroadcastException CreateBroadcastSignatureException(GameEvent event);

    std::map<GameEvent, Listeners> mEventTable;
    std::set<GameEvent> mPermanentMessages;
};

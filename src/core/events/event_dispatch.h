#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/event.h"
#include "core/singletons/component_singletons.h"

namespace Kavrin {

/// Any value, or `{}` for none.
using Payload = std::any;

/// A callback of the bus. It takes nothing, the Payload, or the payload's value: `[](bool blocked) {}`.
class Listener {
public:
    template <class Callback>
        requires(!std::same_as<Callback, Listener>)
    Listener(Callback callback) : _call(Adapt(std::function(std::move(callback)))) {}

    void operator()(const Payload& payload) const { _call(payload); }

private:
    template <class... Value>
    static std::function<void(const Payload&)> Adapt(std::function<void(Value...)> callback) {
        if constexpr ((std::same_as<std::decay_t<Value>, Payload> || ...)) {
            return callback;
        } else {
            return [callback = std::move(callback)]([[maybe_unused]] const Payload& payload) {
                callback(std::any_cast<Value>(payload)...);
            };
        }
    }

    std::function<void(const Payload&)> _call;
};

/// Marks a method as a listener. A class lists its marks for EventDispatch::Register:
///
///     static std::vector<Kavrin::EventListenAttribute> EventListeners() {
///         return {{"PlayBadgeMove", "PlayBadgeEffect", &JourneyController::PlayBadgeEffect}};
///     }
struct EventListenAttribute {
    template <class T, class... Value>
    EventListenAttribute(std::string event, std::string methodName, void (T::*method)(Value...),
                         int priority = 0)
        : Event(std::move(event)), MethodName(std::move(methodName)), Priority(priority) {
        Bind = [method](engine::Object& owner) {
            return Listener([method, &owner](Value... value) { (static_cast<T&>(owner).*method)(value...); });
        };
    }

    std::string Event;
    std::string MethodName;
    /// Informative only: listeners are called in the order of registration.
    int Priority;
    std::function<Listener(engine::Object&)> Bind;
};

/// The game's publish/subscribe bus. Delivery is synchronous and in the order of registration. An owner
/// has at most one entry per scope (a second is dropped), and its entries end with it.
class EventDispatch : public SingletonMono<EventDispatch> {
public:
    /// The owner is the listener's node. What the callback throws reaches the raiser.
    static void AddEvent(const engine::Owner& owner, const Listener& callback, const Scopes& scopes = {});
    static void RemoveEvent(const engine::Owner& owner);

    /// Adds the methods that T::EventListeners() marks. They hear text scopes only, and what they throw
    /// is logged.
    template <class T>
    static void Register(T& listener) {
        for (const EventListenAttribute& mark : T::EventListeners()) AddMethod(listener, mark);
    }
    static void UnRegister(const engine::Owner& listener) { RemoveEvent(listener); }

    static void RaiseEvent(const Scopes& scopes = {}) { RaiseEventWithData({}, scopes); }
    static void RaiseEventWithData(const Payload& payload, const Scopes& scopes = {});
    void Dispatch(const Payload& payload, const Scopes& scopes = {});

private:
    struct IEventData {
        engine::Owner owner;
        Listener action;
        bool isMethod = false;
    };
    using Entries = std::vector<std::shared_ptr<IEventData>>;

    static void AddMethod(engine::Object& listener, const EventListenAttribute& mark);
    static void Add(const IEventData& entry, const Scopes& scopes);
    /// Without the entries whose owner has gone.
    Entries& GetEventDatasByScope(const std::string& scope);

    std::map<std::string, Entries> _dispatchMaps;
};

}  // namespace Kavrin

#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {

/// Something whose end others can observe: the target of a Handle, the Owner of a callback.
/// A copy is a new object with a life of its own.
class Object {
public:
    Object() = default;
    Object(const Object& /*other*/) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned.
    Object& operator=(const Object& /*other*/) { return *this; }
    virtual ~Object() { Expire(); }

protected:
    /// Ends the observable life ahead of the destructor.
    void Expire() { *_alive = false; }

private:
    friend class Owner;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

/// The life of an Object. Tweens, routines and subscriptions hold one and stop when it ends.
class Owner {
public:
    Owner() = default;
    Owner(const Object& object) : _alive(object._alive) {}

    bool IsAlive() const { return _alive && *_alive; }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<const bool> _alive;
};

/// Thrown by `->` and `*` on an empty Handle. The frame loop logs it as an error and carries on.
struct EmptyHandleError : std::logic_error {
    explicit EmptyHandleError(const std::type_info& pointerType);
};

/// A weak reference that reads as empty once its Object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object), _life(object ? Owner(*object) : Owner()) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_life.IsAlive()) throw EmptyHandleError(typeid(T*));
        return *_object;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* _object = nullptr;
    Owner _life;
};

/// `callback`, made to do nothing once `owner` is gone: for callbacks kept by something longer-lived.
template <class Callback>
auto Guarded(Owner owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) {
        if (owner.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace engine

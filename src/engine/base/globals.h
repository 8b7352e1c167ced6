#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/base/object.h"

namespace engine {

/// Everything that exists once per run of the game, by type. The Runtime is one, so a test can stop
/// the game and start it again with nothing left over. Only one exists at a time.
class Globals : public Object {
public:
    Globals();
    Globals(const Globals&) = delete;
    Globals& operator=(const Globals&) = delete;
    ~Globals() override;

    /// Throws when no run is under way.
    static Globals& Current();
    static bool Exists();

    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < _slots.size() ? static_cast<T*>(_slots[slot]) : nullptr;
    }

    /// What is replaced stays alive until the run ends.
    template <class T>
    T& Set(std::shared_ptr<T> value) {
        T& reference = *value;
        Store(SlotOf<T>(), std::move(value));
        return reference;
    }

    [[noreturn]] static void ThrowNotProvided(const std::type_info& pointerType);

protected:
    /// Destroys the values, the newest first.
    void Clear();

private:
    struct Entry {
        size_t slot;
        std::shared_ptr<void> value;
    };

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    static size_t NextSlot();
    void Store(size_t slot, std::shared_ptr<void> value);

    std::vector<void*> _slots;
    std::vector<Entry> _entries;
};

/// This run's T, made on first use.
template <class T>
T& Global() {
    Globals& globals = Globals::Current();
    if (T* existing = globals.Find<T>()) return *existing;
    return globals.Set(std::make_shared<T>());
}

/// Installs this run's implementation of an interface: `Provide<Clock>(std::make_unique<SteppedClock>())`.
template <class Interface>
Interface& Provide(std::shared_ptr<Interface> implementation) {
    return Globals::Current().Set(std::move(implementation));
}

/// The provided implementation, or null.
template <class Interface>
Interface* FindService() {
    return Globals::Exists() ? Globals::Current().Find<Interface>() : nullptr;
}

/// The provided implementation; throws when there is none.
template <class Interface>
Interface& Service() {
    auto* service = FindService<Interface>();
    if (!service) Globals::ThrowNotProvided(typeid(Interface*));
    return *service;
}

/// The owner for whatever lasts as long as the run.
inline Owner WholeRun() {
    return Globals::Current();
}

}  // namespace engine

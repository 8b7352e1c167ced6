/*
 * Each type has a slot for quick lookup, while the entries own the values in the order they were
 * stored. The destructor clears them while the run is still current, so a value being destroyed
 * can still reach older ones.
 */
#include "engine/base/globals.h"

#include <atomic>

#include "engine/base/type_name.h"

namespace engine {
namespace {
Globals* current = nullptr;
}

Globals::Globals() {
    if (current) throw std::logic_error("A run is already under way");
    current = this;
}

Globals::~Globals() {
    Clear();
    current = nullptr;
}

Globals& Globals::Current() {
    if (!current) throw std::logic_error("No run is under way");
    return *current;
}

bool Globals::Exists() {
    return current != nullptr;
}

void Globals::ThrowNotProvided(const std::type_info& pointerType) {
    throw std::logic_error("Nothing provides " + TypeName(pointerType));
}

void Globals::Clear() {
    // Whatever is owned by the whole run stops before the first value goes.
    Expire();
    while (!_entries.empty()) {
        // Taken off the list first: its destructor may ask for another global.
        const Entry last = std::move(_entries.back());
        _entries.pop_back();
        // A replaced value no longer holds its slot, so only the slot's present holder empties it.
        if (_slots[last.slot] == last.value.get()) _slots[last.slot] = nullptr;
    }
}

size_t Globals::NextSlot() {
    static std::atomic<size_t> count = 0;
    return count++;
}

void Globals::Store(size_t slot, std::shared_ptr<void> value) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = value.get();
    _entries.push_back({slot, std::move(value)});
}

}  // namespace engine

/*
 * Keeps the component factories in two maps, by name and by type, which one RegisterComponent call
 * fills together.
 */
#include "engine/layout/component_registry.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

/// Filled before main() and only read afterwards.
struct Registry {
    std::unordered_map<std::string_view, ComponentFactory> byName;
    std::unordered_map<std::type_index, ComponentFactory> byType;
};

// Built on first use, so that static initializers in other source files can register in whatever
// order they run.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

template <class Map, class Key>
ComponentFactory Lookup(const Map& map, const Key& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : entry->second;
}

}  // namespace

// A repeated key keeps its first factory, as emplace does not overwrite. The result speaks for the
// name alone.
bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory) noexcept {
    TheRegistry().byType.emplace(type, factory);
    return TheRegistry().byName.emplace(name, factory).second;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    return Lookup(TheRegistry().byName, name);
}

ComponentFactory FindComponentFactory(const std::type_info& type) {
    return Lookup(TheRegistry().byType, std::type_index(type));
}

}  // namespace engine

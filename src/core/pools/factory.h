/*
 * Maps numbers to creator functions, with a separate registry for each combination of T and
 * Arguments. An id has to be registered before Create is called with it; an unknown or repeated id
 * throws std::invalid_argument.
 */
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/globals.h"

/// Builds classes derived from T by number. All of them have a constructor that takes `Arguments`.
template <class T, class... Arguments>
class Factory {
public:
    Factory() = delete;

    template <std::derived_from<T> U>
    static void Register(int id) {
        // This has to be decided at compile time, because make_shared in the other branch would
        // not compile for an abstract class.
        if constexpr (std::is_abstract_v<U>) {
            throw std::invalid_argument("...");
        } else {
            // Without captures the lambda converts to the plain function pointer that Creator is.
            const Creator create = [](Arguments... arguments) -> std::shared_ptr<T> {
                return std::make_shared<U>(std::move(arguments)...);
            };
            // emplace leaves an existing entry as it is, so the first class registered for an id
            // stays in place after the throw.
            if (!engine::Global<Registry>().creators.emplace(id, create).second) {
                throw std::invalid_argument("A type is already registered for this id: " +
                                            std::to_string(id));
            }
        }
    }

    static bool IsRegistered(int id) { return engine::Global<Registry>().creators.contains(id); }

    static std::shared_ptr<T> Create(int id, Arguments... arguments) {
        const auto& creators = engine::Global<Registry>().creators;
        if (!creators.contains(id)) {
            throw std::invalid_argument("No type registered for this id: " + std::to_string(id));
        }
        return creators.at(id)(std::move(arguments)...);
    }

private:
    using Creator = std::shared_ptr<T> (*)(Arguments...);

    struct Registry {
        std::map<int, Creator> creators;
    };
};

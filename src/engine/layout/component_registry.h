#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"

namespace engine {

using ComponentFactory = std::unique_ptr<Component> (*)();

/// Makes a component class known to layouts and to Node::Clone; see REGISTER_COMPONENT.
bool RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory) noexcept;

/// Null for a class that is not registered.
ComponentFactory FindComponentFactory(std::string_view name);
ComponentFactory FindComponentFactory(const std::type_info& type);

}  // namespace engine

/// In the class's source file, inside its namespace. Layouts name the class by `Name`.
#define REGISTER_COMPONENT_AS(Type, Name)                                               \
    [[maybe_unused]] static const bool REGISTERED_##Name = ::engine::RegisterComponent( \
        #Name, typeid(Type),                                                            \
        []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); })

#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, Type)

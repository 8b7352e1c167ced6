#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type's name with its namespaces: "Kavrin::EventDispatch".
std::string TypeName(const std::type_info& type);
/// The type's name alone: "EventDispatch".
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine

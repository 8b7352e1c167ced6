#pragma once

// What the source file of a component includes to describe its fields and register itself.

#include "engine/assets/fields.h"
#include "engine/base/type_name.h"
#include "engine/layout/component_registry.h"
#include "engine/scene/node.h"

namespace engine {

/// The name or path of a node of the same layout; for a component, the node that carries it.
template <class T>
void ReadField(const FieldValue& value, Handle<T>& field) {
    field = nullptr;
    if (value.IsNull()) return;
    if constexpr (std::same_as<T, Node>) {
        field = value.AsNode();
    } else {
        field = value.AsNode().template Get<T>();
        if (!field) value.Fail('"' + value.AsText() + "\" has no " + ShortTypeName(typeid(T)));
    }
}

}  // namespace engine

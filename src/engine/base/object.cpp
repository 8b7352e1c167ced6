/*
 * Puts the handle's pointer type into the message, so that a log line tells which kind was empty.
 */
#include "engine/base/object.h"

#include "engine/base/type_name.h"

namespace engine {

EmptyHandleError::EmptyHandleError(const std::type_info& pointerType)
    : std::logic_error("Use of an empty handle (" + TypeName(pointerType) + ")") {}

}  // namespace engine

/*
 * Gives access to the shared run flags and makes a GUID for their tween id.
 */
#include "data/defines.h"

#include "engine/base/globals.h"
#include "platform/identifiers.h"

namespace Kavrin {

Defines& Defines::Ins() {
    return engine::Global<Defines>();
}

std::string Defines::NewSequenceId() {
    return platform::NewGuid();
}

}  // namespace Kavrin

/*
 * Registers the component; it adds signals but no fields to describe.
 */
#include "engine/input/collider.h"

#include "engine/layout/component_registry.h"

namespace engine {

REGISTER_COMPONENT(Collider);

}

/*
 * Registers an example component that adds nothing to its base.
 */
#include "core/settings/editor_support.h"

#include "engine/layout/binding.h"

namespace Sorbel {

REGISTER_COMPONENT(ExampleCode);

}  // namespace Sorbel

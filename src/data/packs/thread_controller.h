#pragma once

#include "core/singletons/component_singletons.h"

namespace Kavrin {

/// The host of the download routines, which must outlive the scene that started them.
class ThreadController : public SingletonPersistentAutoCreate<ThreadController> {};

}  // namespace Kavrin

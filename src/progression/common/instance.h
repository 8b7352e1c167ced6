#pragma once

#include "engine/base/globals.h"

/// The T of the present home screen; empty while there is none.
template <class T>
engine::Handle<T>& LiveInstance() {
    return engine::Global<engine::Handle<T>>();
}

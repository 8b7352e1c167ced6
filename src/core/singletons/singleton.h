#pragma once

#include "engine/base/globals.h"

/// A plain object that exists once per run, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::Global<T>(); }
};

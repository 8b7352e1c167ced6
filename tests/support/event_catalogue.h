#pragma once

#include <optional>
#include <string>

#include "engine/base/trace.h"

/// What is wrong with an analytics event, held against the catalogue of names, parameters and their types.
/// Events whose name begins with "test_" are the tests' own.
std::optional<std::string> CatalogueFault(const engine::TraceEntry& event);

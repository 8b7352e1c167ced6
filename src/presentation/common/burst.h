#pragma once

#include <optional>

#include "presentation/common/effect_pool.h"
#include "presentation/common/engine_fwd.h"

/// Plays a pooled effect, with those on its children, at a world position, and hands it back `seconds` later.
void PlayBurst(const Pooled<engine::Particles>& burst, engine::Vec2 position, float seconds, float delay = 0,
               std::optional<int> seed = {});

#pragma once

#include "engine/base/signal.h"

namespace platform {

/// Runs `answer` in a later frame, at least `seconds` of game time from now, unless `owner` is gone by then.
/// A stand-in answers this way because a real service never answers inside the call.
void AnswerLater(const engine::Owner& owner, engine::Action answer, float seconds = 0);

}  // namespace platform

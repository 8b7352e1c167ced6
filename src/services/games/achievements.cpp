/*
 * Forwards unlocks and step counts to the games service, passing an empty last argument and
 * returning nothing to the caller.
 */
#include "services/games/achievements.h"

#include "engine/base/globals.h"
#include "platform/games/games_service.h"

namespace Achievements {

void Unlock(std::string_view id) {
    engine::Service<platform::GamesService>().UnlockAchievement(id, {});
}

void Increment(std::string_view id, int steps) {
    engine::Service<platform::GamesService>().IncrementAchievement(id, steps, {});
}

}  // namespace Achievements

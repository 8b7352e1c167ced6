/*
 * Starts the social network's client, or only activates the app when the client is already
 * running.
 */
#include "services/startup/facebook_manager.h"

#include "core/log/game_log.h"
#include "engine/base/frame_time.h"
#include "engine/base/globals.h"
#include "platform/analytics/social_network.h"

namespace Sorbel {

void FacebookManager::Init(std::string_view appId) {
    auto& client = engine::Service<platform::SocialNetwork>();
    // Checks again even as the callback of Initialise, because a finished attempt may still have
    // failed; that case is only logged.
    const auto activate = [&client] {
        if (client.IsInitialised()) {
            client.ActivateApp();
        } else {
            GameLog::LogE("[FacebookManager]: The social-network client failed to start");
        }
    };
    if (client.IsInitialised()) {
        activate();
    } else {
        client.Initialise(appId, engine::Guarded(*this, activate),
                          [](bool isGameShown) { engine::Time().scale = isGameShown ? 1 : 0; });
    }
}

}  // namespace Sorbel

/*
 * Logs that the dynamic-links and messaging services are not built in, instead of starting them.
 */
#include "services/startup/absent_services.h"

#include "core/log/game_log.h"
#include "services/startup/firebase_manager.h"

namespace Sorbel {

void FirebaseDynamicLinks::Init() {
    GameLog::LogI("[Initialiser]: The dynamic-links service is not built into this program");
}

void FirebaseMessages::Init() {
    GameLog::LogI("[Initialiser]: The messaging service is not built into this program");
}

void FirebaseMessages::WaitForFirebaseInit() const {
    // Leaves the signal first, so this handler answers one announcement only.
    FirebaseManager::OnFirebaseInitialised().Disconnect(*this);
    Init();
}

}  // namespace Sorbel

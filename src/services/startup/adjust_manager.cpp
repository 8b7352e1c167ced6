/*
 * Keeps the attribution settings and starts the platform's client with the token and the log
 * switch.
 */
#include "services/startup/adjust_manager.h"

#include "core/log/game_log.h"
#include "engine/base/globals.h"
#include "platform/analytics/attribution.h"

namespace Sorbel {

void AdjustManager::Init(std::string appToken, std::string appSecret, bool isSandBoxMode, bool isShowLog) {
    _appToken = std::move(appToken);
    _appSecret = std::move(appSecret);
    _isSandBoxMode = isSandBoxMode;
    _isShowLog = isShowLog;

    auto& client = engine::Service<platform::Attribution>();
    // The start options read the members, so the assignments above have to come first.
    client.Start({.appToken = _appToken, .production = true, .verboseLog = _isShowLog});
    GameLog::LogI("[AdjustManager]: Attribution started");
    client.SetPartnerSharing(true);
}

}  // namespace Sorbel

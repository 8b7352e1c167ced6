#pragma once

#include <string_view>

#include "core/log/game_log.h"
#include "services/ads/ads_manager.h"

namespace Sorbel {

/// A log line that is written only when the ad settings ask for them. The arguments are those of Format.
void LogVerbose(std::string_view pattern, const auto&... arguments) {
    const AdsData* settings = AdsManager::Settings();
    if (settings && settings->systemLogs) GameLog::LogI(engine::Format(pattern, arguments...));
}

}  // namespace Sorbel

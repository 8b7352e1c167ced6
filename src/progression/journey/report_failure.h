#pragma once

#include <exception>
#include <string>

#include "core/log/game_log.h"
#include "engine/base/log.h"
#include "services/analytics/firebase_analytics_controller.h"

/// Runs a step of the Journey tab that works on downloaded content. A failure is logged and reported as
/// non-fatal, and the page stays as far as it got.
template <class Step>
void ReportFailure(Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        const std::string line = std::string("error JourneyController:") + failure.what();
        GameLog::LogE(line);
        engine::LogError(line);
        FirebaseAnalyticsController::LogException(failure);
    }
}

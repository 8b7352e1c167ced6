/*
 * Starts the ad-quality client, then asks the analytics service for its instance id and hands that
 * to the client as the user id. The steps follow one another through callbacks and a routine, so
 * the id stays empty for some time after creation.
 */
#include "services/ads/ad_quality_manager.h"

#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "platform/ads/ad_quality.h"
#include "platform/analytics/analytics.h"
#include "platform/settings.h"
#include "services/startup/firebase_manager.h"

REGISTER_COMPONENT(AdQualityManager);

std::string AdQualityManager::KnownUserId() {
    return I() ? I()->UserPseudoID() : "";
}

void AdQualityManager::OnCreate() {
    SingletonMonoPersistent::OnCreate();
    const auto onStarted = [this](const std::optional<platform::AdQuality::Error>& error) {
        engine::LogInfo(error ? "Ad quality failed to start: " + error->name + " " + error->message
                              : "Ad quality started");
        // Fetched after a failed start too, since UserPseudoID also has readers other than this
        // client.
        SetExtraUserID();
    };
    engine::Service<platform::AdQuality>().Start(
        engine::Service<platform::Settings>().GetString("mediation/app_key"), "info",
        engine::Guarded(*this, onStarted));
}

void AdQualityManager::SetExtraUserID() {
    StartRoutine(FetchUserIdIE());
}

engine::Routine AdQualityManager::FetchUserIdIE() {
    // There is no time limit: while Firebase is not initialised, the routine waits here and no id
    // is requested.
    co_await engine::WaitUntil(&Sorbel::FirebaseManager::IsInitialised);
    const auto onAnswer = [this](const platform::TaskResult& result) {
        using Status = platform::TaskResult::Status;
        switch (result.status) {
            case Status::Cancelled: engine::LogInfo("App instance ID fetch was canceled."); break;
            case Status::Faulted:
                engine::LogInfo("Encounted an error fetching app instance ID " + result.text);
                break;
            case Status::Completed:
                _userPseudoID = result.text;
                engine::LogInfo("App instance ID: " + _userPseudoID);
                break;
        }
        // A cancelled or failed request leaves an id from an earlier call in place, and that one
        // is sent again. With none, the client is told nothing.
        if (_userPseudoID.empty()) return;
        engine::LogInfo("Pseudo ID: " + _userPseudoID);
        engine::Service<platform::AdQuality>().SetUserId(_userPseudoID);
    };
    engine::Service<platform::Analytics>().RequestInstanceId(engine::Guarded(*this, onAnswer));
}

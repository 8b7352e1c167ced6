/*
 * Requests consent information at start, shows the form if one is required, and records progress
 * in the flags that WaitForConsent reads.
 */
#include "services/consent/ump_manager.h"

#include <nlohmann/json.hpp>

#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "platform/ads/ad_mediation.h"
#include "platform/settings.h"
#include "platform/support/consent.h"

namespace {

platform::Consent& Client() {
    return engine::Service<platform::Consent>();
}

// A missing setting gives an empty list, and entries that are not strings are skipped.
std::vector<std::string> TestDevices() {
    std::vector<std::string> devices;
    if (const nlohmann::json* listed = engine::Service<platform::Settings>().Find("consent_test_devices")) {
        for (const nlohmann::json& device : *listed) {
            if (device.is_string()) devices.push_back(device);
        }
    }
    return devices;
}

}  // namespace

REGISTER_COMPONENT(UmpManager);

void UmpManager::ResetConsent() {
    Client().Reset();
}

// Asks the client directly, so the answer can differ from what WaitForConsent says.
bool UmpManager::IsShowedConsent() const {
    return !Client().IsFormAvailable() || Client().Status() == platform::ConsentStatus::Obtained;
}

void UmpManager::OnStart() {
    const auto onAnswer = [this](const std::optional<std::string>& error) {
        // Set on success and on failure, so a routine waiting for it resumes either way.
        _consentInfoUpdated = true;
        if (!error) {
            CheckAndLoadConsentForm();
            return;
        }
        // Without information no form follows, so both flags are set to end the wait.
        _popupLoaded = _consentDone = true;
        engine::LogError(*error);
    };
    Client().UpdateInformation({.underAgeOfConsent = false, .testDevicesInEea = TestDevices()},
                               engine::Guarded(*this, onAnswer));
    // AdsManager and its adapters keep their state on the main thread.
    engine::Service<platform::AdMediation>().SetEventsOnMainThread(true);
}

void UmpManager::CheckAndLoadConsentForm() {
    // _popupLoaded true with _consentDone false keeps WaitForConsent true until the form reports
    // back without an error.
    _consentDone = false;
    _popupLoaded = true;
    Client().ShowFormIfRequired(engine::Guarded(*this, [this](const std::optional<std::string>& error) {
        _consentDone = !error;
        if (error) engine::LogError(*error);
    }));
}

// Waits for the first information answer, then runs the same form step as OnStart.
engine::Routine UmpManager::CheckAndLoadConsentFormForiOS() {
    co_await engine::WaitUntil([this] { return _consentInfoUpdated; });
    CheckAndLoadConsentForm();
}

/*
 * Checks the analytics service shortly after the component is created and announces the result
 * when it is good. The state sits in a global Readiness, which the static methods share. OnCreate
 * starts the delayed check, OnChecked records readiness and raises the signal, and the remote
 * configuration that Init connected starts from there.
 */
#include "services/startup/firebase_manager.h"

#include "data/config/firebase_remote_config_manager.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "platform/analytics/analytics.h"
#include "platform/analytics/attribution.h"

namespace Sorbel {
namespace {

constexpr float CHECK_DELAY_SECONDS = 1;

// Kept outside the component, so that readiness can be asked and the signal connected before a
// manager exists.
struct Readiness {
    engine::Handle<FirebaseManager> manager;
    bool isInitialised = false;
    engine::Signal<> announcement;
};

}  // namespace

FirebaseManager* FirebaseManager::Ins() {
    return engine::Global<Readiness>().manager.Get();
}

bool FirebaseManager::IsInitialised() {
    // Only looked up: log lines ask this even while the run is being taken down.
    const auto* readiness = engine::FindService<Readiness>();
    // Without a Readiness the answer is false.
    return readiness && readiness->isInitialised;
}

engine::Signal<>& FirebaseManager::OnFirebaseInitialised() {
    return engine::Global<Readiness>().announcement;
}

void FirebaseManager::WhenInitialised(const engine::Owner& owner, const engine::Action& step) {
    // The signal is not raised again after readiness, so a late step would never run if it were
    // only connected.
    if (IsInitialised()) return step();
    OnFirebaseInitialised().Connect(owner, step);
}

FirebaseRemoteConfigManager& FirebaseManager::GetFirebaseRemoteConfigManager() {
    return FirebaseRemoteConfigManager::Ins();
}

void FirebaseManager::Init(const std::shared_ptr<const Kavrin::DataTable>& defaults) {
    engine::Global<Readiness>().manager = this;
    FirebaseRemoteConfigManager& remoteConfig = GetFirebaseRemoteConfigManager();
    // Comes before the connection below, so the defaults are in place when FirebaseInitialised
    // runs.
    if (defaults) remoteConfig.SetRemoteData(defaults);
    OnFirebaseInitialised().Reconnect(remoteConfig, [&remoteConfig] { remoteConfig.FirebaseInitialised(); });
}

void FirebaseManager::OnCreate() {
    StartRoutine(CheckDependenciesIE());
}

engine::Routine FirebaseManager::CheckDependenciesIE() {
    co_await engine::WaitSeconds(CHECK_DELAY_SECONDS);
    engine::LogInfo("[FirebaseManager]: Checking the analytics service");
    engine::Service<platform::Analytics>().CheckDependencies(engine::Guarded(*this, &OnChecked));
}

// The crash log takes nothing before readiness, so a failure goes to the engine's log.
void FirebaseManager::OnChecked(const platform::TaskResult& result) {
    using Status = platform::TaskResult::Status;
    // Any status but Completed ends here: the flag stays false and the waiting steps do not run.
    if (result.status != Status::Completed) {
        engine::LogError(result.status == Status::Cancelled
                             ? "[FirebaseManager]: The check was cancelled"
                             : "[FirebaseManager]: The check failed: " + result.text);
        return;
    }
    engine::LogInfo("[FirebaseManager]: The analytics service is ready");
    // Set before the signal, so a listener that asks IsInitialised, or calls WhenInitialised,
    // already finds the service ready.
    engine::Global<Readiness>().isInitialised = true;
    engine::Service<platform::Analytics>().SetCollectionEnabled(true);
    OnFirebaseInitialised()();
    engine::Service<platform::Attribution>().NotifyAnalyticsReady();
}

}  // namespace Sorbel

/*
 * Keeps one online flag up to date and announces its changes. OnLateUpdate starts two timed
 * checks, one that may send a web request and one that only asks the device, and other code can
 * call either directly. Both end in HandleVerdict, so the latest verdict stands, whichever check
 * gave it.
 */
#include "services/support/internet_connection_watcher.h"

#include "core/log/game_log.h"
#include "core/tween/tween.h"
#include "engine/base/clock.h"
#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace {

constexpr double PROBE_TIMEOUT_SECONDS = 10;

engine::DateTime UtcNow() {
    return engine::Service<engine::Clock>().UtcNow();
}

bool IsReachable() {
    return engine::Service<platform::Device>().IsNetworkReachable();
}

}  // namespace

REGISTER_COMPONENT(InternetConnectionWatcher);

bool InternetConnectionWatcher::IsWifiEnabled() {
    GameLog::LogI(
        engine::Format("Network reachability: {0}", engine::Service<platform::Device>().Reachability()));
    return IsReachable();
}

void InternetConnectionWatcher::OnLateUpdate() {
    const engine::DateTime now = UtcNow();
    if ((now - _checkTime).TotalSeconds() > interval) CheckInternet({});
    if ((now - _noPingCheckTime).TotalSeconds() > noPingInterval) CheckInternetNoPing({});
}

void InternetConnectionWatcher::CheckInternet(const Callback& callback) {
    // Stamped at the start, not at the answer: otherwise OnLateUpdate would send a new probe each
    // frame while one is pending. A direct call restarts the wait too: made 100 s after the last
    // probe, it moves the next timed one past 400 s.
    _checkTime = UtcNow();
    if (!IsWifiEnabled()) {
        HandleVerdict(false, callback);
        return;
    }
    const std::string address = engine::Service<platform::Settings>().GetString("probe_url");
    if (address.empty()) {
        // Nothing leaves the machine unless an address is set.
        Sorbel::Tween::NextFrame(*this, [this, callback] { HandleVerdict(IsReachable(), callback); });
        return;
    }
    const auto onResponse = [this, callback](const platform::HttpResponse& response) {
        HandleVerdict(response.Ok(), callback);
    };
    engine::Service<platform::Http>().Send({.url = address, .timeoutSeconds = PROBE_TIMEOUT_SECONDS},
                                           engine::Guarded(*this, onResponse));
}

void InternetConnectionWatcher::CheckInternetNoPing(const Callback& callback) {
    _noPingCheckTime = UtcNow();
    HandleVerdict(IsReachable(), callback);
}

void InternetConnectionWatcher::HandleVerdict(bool connected, const Callback& callback) {
    // The signals fire on a change only. The flag starts true, so a first online verdict is silent
    // and a first offline one fires onNoConnection. The callback runs either way.
    if (std::exchange(_hasInternet, connected) != connected)
        (connected ? onHaveConnection : onNoConnection)();
    if (callback) callback(_hasInternet);
}

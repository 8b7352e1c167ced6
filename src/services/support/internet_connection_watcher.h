#pragma once

#include <functional>

#include "core/singletons/component_singletons.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"

/// Knows whether the device is online, from its reachability every 2 s and a web probe every 300 s.
class InternetConnectionWatcher : public SingletonPersistentAutoCreate<InternetConnectionWatcher> {
public:
    using Callback = std::function<void(bool connected)>;

    /// Whether the device reports a network of any kind.
    static bool IsWifiEnabled();

    bool HasInternet() const { return _hasInternet; }
    /// A web probe. Without a network the callback runs at once.
    void CheckInternet(const Callback& callback);
    void CheckInternetNoPing(const Callback& callback);

    engine::Signal<> onNoConnection, onHaveConnection;
    /// Seconds between probes, and between reachability checks.
    float interval = 300;
    float noPingInterval = 2;

protected:
    void OnLateUpdate() override;

private:
    void HandleVerdict(bool connected, const Callback& callback);

    engine::DateTime _checkTime, _noPingCheckTime;
    bool _hasInternet = true;
};

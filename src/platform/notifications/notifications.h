#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// Milliseconds; empty for the system's own.
    std::vector<int> vibrationPattern;
    bool popsUp = true;
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool highPriority = false;
    bool publicOnLockScreen = true;
};

struct Notification {
    std::string title;
    std::string body;
    engine::DateTime deliveryTime;  // local
    std::optional<int> badgeNumber;
    bool reschedule = false;
    std::string group;  // the channel's id
    std::string smallIcon;
    std::string largeIcon;
};

/// Local notifications, which the system delivers at their time even when the game is not running.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool HasPermission() const = 0;
    virtual void RequestPermission() = 0;

    virtual void Initialise(const std::vector<NotificationChannel>& channels) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;

    engine::Signal<const Notification&> delivered, expired;
};

}  // namespace platform

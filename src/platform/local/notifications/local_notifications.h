#pragma once

#include "engine/base/object.h"
#include "engine/routine/routine.h"
#include "platform/notifications/notifications.h"

namespace platform {

class Preferences;

/// A schedule in the preference store. A notification slides in over the game when it is due, or at the next
/// start; of several that are overdue only the latest is delivered and the others expire.
class LocalNotifications final : public Notifications, public engine::Object {
public:
    explicit LocalNotifications(Preferences& store);

    /// What shows inside the game's own window needs no permission.
    bool HasPermission() const override { return true; }
    void RequestPermission() override {}

    void Initialise(const std::vector<NotificationChannel>& channels) override;
    bool IsInitialised() const override { return _initialised; }
    void Schedule(const Notification& notification) override;
    void CancelAll() override;

private:
    engine::Routine WatchScheduleIE();
    void DeliverDue();
    void Store() const;

    Preferences& _store;
    std::vector<NotificationChannel> _channels;
    /// By delivery time.
    std::vector<Notification> _schedule;
    bool _initialised = false;
};

}  // namespace platform

#pragma once

#include <string_view>

#include "core/singletons/component_singletons.h"
#include "engine/base/date_time.h"
#include "services/notifications/local_push_notify_journey.h"

namespace platform {
struct Notification;
}

namespace Kavrin {

/// Schedules a journey's reminders and its end notice, and reports their delivery.
class LocalNotificationGame : public SingletonMonoPersistent<LocalNotificationGame> {
public:
    static constexpr std::string_view ChannelWelcome = "channel_welcome";
    static constexpr std::string_view ChannelRemind = "channel_reminder_";
    static constexpr std::string_view ChannelRemind1 = "channel_reminder_1";
    static constexpr std::string_view ChannelRemind2 = "channel_reminder_2";
    static constexpr std::string_view ChannelRemind3 = "channel_reminder_3";
    static constexpr std::string_view ChannelEnded = "channel_ended";

    void Init();

    /// The welcome and the reminders of a rule.
    static void SendNotification(const JourneyNotify& rule, std::string_view journeyTitle);
    static void SendNotification(const JourneyNotifyContent& content, std::string_view journeyTitle,
                                 std::string_view channel);
    /// At that hour of the day `days` from now.
    static void SendNotification(std::string_view title, std::string_view text, int days, int hour,
                                 std::string_view channel);
    /// One that is dated in the past is dropped.
    static void SendNotification(platform::Notification notification);
    static void SendEndNotify(const JourneyNotify& rule, std::string_view journeyTitle,
                              engine::DateTime endTime);
    static void CancelAllNotifications();
};

}  // namespace Kavrin

/*
 * Turns a journey's notification rule into scheduled local notifications and logs what becomes of
 * them. The rule overload picks a channel for each content, the content overload looks up the
 * texts in the player's language, and the next one works out the delivery time. That path and
 * SendEndNotify both finish in the overload that takes a composed notification, which drops or
 * schedules it. While the platform's manager is not initialised, everything is dropped there, so
 * Init has to come first.
 */
#include "services/notifications/local_notification_game.h"

#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/content/journey.h"
#include "data/content/language_defines.h"
#include "data/defines.h"
#include "data/records/user_profile_data.h"
#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "platform/notifications/notifications.h"
#include "progression/journey/journey_controller.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

namespace Kavrin {
namespace {

constexpr std::string_view TITLE_MARK = "[x]";

platform::Notifications& Manager() {
    return engine::Service<platform::Notifications>();
}

// The reminder ids have to match the names that the rule overload builds from ChannelRemind and an
// index.
std::vector<platform::NotificationChannel> Channels() {
    using Game = LocalNotificationGame;
    const std::vector<int> buzz{0, 20, 20, 80};
    const std::string reminders = "Reminder notifications";
    return {
        {std::string(Game::ChannelWelcome), "Default Game Channel", "Generic notifications", buzz},
        {std::string(Game::ChannelRemind1), "Reminder Channel 1", reminders, buzz},
        {std::string(Game::ChannelRemind2), "Reminder Channel 2", reminders, buzz},
        {std::string(Game::ChannelRemind3), "Reminder Channel 3", reminders, buzz},
        {std::string(Game::ChannelEnded), "Ended Channel", reminders, {}},
    };
}

// Gives -1 for a language that is not in the list. The content getters answer that with an error
// line and an empty text.
int LanguageIndex() {
    const std::optional<size_t> position = LanguageDefines::PositionOf(UserProfileData::Ins().Language);
    return position ? static_cast<int>(*position) : -1;
}

std::string BodyOf(const JourneyNotifyContent& content, std::string_view journeyTitle) {
    std::string body = content.GetContent(LanguageIndex());
    // Each search resumes behind the inserted title, so a title that itself contains the mark
    // cannot loop forever. With "Visit [x]!" and the title "Rome", the mark at 6 is replaced and
    // the search goes on at 10.
    for (size_t at = body.find(TITLE_MARK); at != std::string::npos; at = body.find(TITLE_MARK, at)) {
        body.replace(at, TITLE_MARK.size(), journeyTitle);
        at += journeyTitle.size();
    }
    return body;
}

platform::Notification Compose(std::string_view title, std::string_view body, engine::DateTime time,
                               std::string_view channel) {
    platform::Notification notification;
    notification.title = title;
    notification.body = body;
    notification.deliveryTime = time;
    notification.group = channel;
    notification.smallIcon = "icon_1";
    notification.largeIcon = "icon_0";
    return notification;
}

void OnDelivered(const platform::Notification& /*notification*/) {
    FirebaseAnalyticsController::LogEvent(TrackingDefines::SUCCESS_PUSH_NOTIFICATION);
    Defines::Ins().IsJustPlayFromNotifyEvent = true;
    // The journey controller exists only on the home screen.
    const JourneyLevelData* journey = JourneyController::Ins() ? Journey::Ins().Current() : nullptr;
    const std::string title = journey ? journey->GetTitleForTracking() : "";
    // No event is sent away from the home screen, without a current journey or for an empty title.
    if (!title.empty())
        FirebaseAnalyticsController::LogEventParams(TrackingDefines::OPEN_NOTIFICATION, {{"name", title}});
}

// An expired notification is logged as a success too, but sets no flag and names no journey.
void OnExpired(const platform::Notification& /*notification*/) {
    FirebaseAnalyticsController::LogEvent(TrackingDefines::SUCCESS_PUSH_NOTIFICATION);
}

}  // namespace

REGISTER_COMPONENT(LocalNotificationGame);

void LocalNotificationGame::Init() {
    Manager().Initialise(Channels());
    Manager().delivered.Reconnect(*this, &OnDelivered);
    Manager().expired.Reconnect(*this, &OnExpired);
}

void LocalNotificationGame::SendNotification(const JourneyNotify& rule, std::string_view journeyTitle) {
    for (size_t index = 0; index < rule.JourneyNotifyContents.size(); ++index) {
        // Index 0 goes to the welcome channel and index 2 to "channel_reminder_2". Channels()
        // registers reminders 1 to 3, so a rule's first four contents land on registered channels.
        SendNotification(
            rule.JourneyNotifyContents[index], journeyTitle,
            index == 0 ? std::string(ChannelWelcome) : engine::Format("{0}{1}", ChannelRemind, index));
    }
}

void LocalNotificationGame::SendNotification(const JourneyNotifyContent& content,
                                             std::string_view journeyTitle, std::string_view channel) {
    SendNotification(content.GetTile(LanguageIndex()), BodyOf(content, journeyTitle),
                     content.DaysAfterToNotify, content.HoursToNotify, channel);
}

void LocalNotificationGame::SendNotification(std::string_view title, std::string_view text, int days,
                                             int hour, std::string_view channel) {
    // The time of day is cut off before the hour is added. At 18:30 on 15 May, 1 day and hour 9
    // give 16 May 09:00, while 0 days and hour 9 give 15 May 09:00, which is past and gets
    // dropped.
    const engine::DateTime time = TimeUtils::GetCurrentTime().AddDays(days).Date().AddHours(hour);
    // Logged before the checks of the last overload, so this line also appears for a notification
    // that is then dropped.
    GameLog::LogI(engine::Format("[notification] Send local notification channel:{0} at time:{1}/{2}/{3}",
                                 channel, time.Month(), time.Day(), time.Year()));
    SendNotification(Compose(title, text, time, channel));
}

void LocalNotificationGame::SendEndNotify(const JourneyNotify& rule, std::string_view journeyTitle,
                                          engine::DateTime endTime) {
    // The content's day and hour fields play no part here; the given end time is used as it
    // stands.
    const JourneyNotifyContent& content = rule.LastNotifyContent;
    SendNotification(
        Compose(content.GetTile(LanguageIndex()), BodyOf(content, journeyTitle), endTime, ChannelEnded));
}

void LocalNotificationGame::SendNotification(platform::Notification notification) {
    // A delivery time equal to the current time is dropped as well.
    if (!Manager().IsInitialised() || notification.deliveryTime <= TimeUtils::GetCurrentTime()) return;
    // Counted after the check, so the total leaves out dropped notifications.
    FirebaseAnalyticsController::LogEvent(TrackingDefines::TOTAL_PUSH_NOTIFICATION);
    if (notification.group.empty()) notification.group = ChannelWelcome;
    Manager().Schedule(notification);
}

void LocalNotificationGame::CancelAllNotifications() {
    Manager().CancelAll();
}

}  // namespace Kavrin

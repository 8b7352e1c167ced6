#include "screens/home/home_popups.h"

#include "core/log/game_log.h"
#include "data/records/user_profile_data.h"
#include "engine/base/log.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/dialogs/stack_action.h"
#include "screens/home/portal_screen_object.h"
#include "screens/tabs/tab_defines.h"

namespace HomePopups {
namespace {

constexpr float JOURNEY_DELAY = 0.1f;

bool AnnouncementWasSeen() {
    return Kavrin::UserProfileData::Ins().ShowedAchievementLeaderboardAnnouncement;
}

void QueueForEvent(void (*check)(SpecialEventManager&)) {
    StackAction::Instance().Enqueue([check] {
        if (SpecialEventManager* events = SpecialEventManager::Ins())
            engine::RunLogged([&] { check(*events); });
        StackAction::Instance().Dequeue();
    });
}

void AnnounceJourney() {
    JourneyController* journey = JourneyController::Ins();
    if (!journey) return;
    journey->CheckShowUnlockJourney([] {
        if (PortalScreenObject* home = PortalScreenObject::Ins()) home->ShowTab(TabDefines::TabJourney);
    });
}

void RefreshJourneyTime() {
    if (JourneyController* journey = JourneyController::Ins()) journey->UpdateRemainingTime();
}

}  // namespace

void QueueGreeting() {
    StackAction::Instance().Enqueue([] {
        if (!AnnouncementWasSeen()) {
            DialogManager::Instance().ShowDialog(DialogType::AchievementLeaderboardAnnouncement);
            GameLog::LogC("[show tab]: dequeue");
            StackAction::Instance().Dequeue();
            return;
        }
        engine::tween::Delay(engine::WholeRun(), JOURNEY_DELAY, [] {
            engine::RunLogged(AnnounceJourney);
            GameLog::LogC("[show tab]: dequeue 2");
            StackAction::Instance().Dequeue();
        });
    });
}

void QueueEventEndCheck() {
    QueueForEvent([](SpecialEventManager& events) {
        events.CheckEndEvent(true, [] {
            if (JourneyController* journey = JourneyController::Ins()) {
                journey->topHolderController->ForceShowTabJourney();
            }
        });
    });
}

void QueueEventChecks() {
    if (!AnnouncementWasSeen()) return;
    QueueForEvent([](SpecialEventManager& events) {
        events.CheckEndEvent(true, [] {
            if (SpecialEventManager* manager = SpecialEventManager::Ins()) {
                manager->OnShowDialogUnlockJourney = RefreshJourneyTime;
            }
        });
        if (!events.IsShowingDialogJourney()) events.CheckStartEvent();
    });
}

void AnnounceJourneyThenEvent() {
    JourneyController* journey = JourneyController::Ins();
    if (!journey) return;
    journey->ClearCurrentJourney();
    journey->Setup();
    journey->CheckShowUnlockJourney([] {
        if (SpecialEventManager* events = SpecialEventManager::Ins()) events->CheckEvent(true);
    });
}

}  // namespace HomePopups

#include "screens/home/home_time_refresh.h"

#include "core/time/time_utils.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "screens/cards/feature_panel.h"
#include "screens/home/portal_screen_object.h"
#include "services/ads/ads_manager.h"

using Kavrin::TimeUtils::GetCurrentTime;

REGISTER_COMPONENT(HomeTimeRefresh);

namespace {

/// The timer's tick, as the map's set-up runs it: the label, the end of an event that is over, and the
/// time-out. The awards page keeps the tick stopped.
void SetUpJourneyTime() {
    JourneyController* journey = JourneyController::Ins();
    const auto& profile = Kavrin::UserProfileData::Ins();
    if (!journey || !profile.isUnlockJourney || !profile.inProgress) return;
    if (journey->topHolderController->GetCurTab() == TabJourney::Reward) return;
    journey->UpdateRemainingTime();
}

/// The gate's time to the start, or the strip's time left; not while an ending or a badge owns the page.
void SetUpEventPage() {
    SpecialEventManager* events = SpecialEventManager::Ins();
    const JourneyController* journey = JourneyController::Ins();
    if (!events || !journey || journey->IsMovingBadge()) return;
    if (events->IsEndingEvent() || events->IsMovingToAward()) return;
    events->CheckEvent(false);
}

/// An advertisement of the game's own pauses it too. A game that waits for its end has had its day made
/// current already, which the daily card's set-up would replace with today's. An advertisement lasts
/// seconds, and a day that changed meanwhile is caught up by the next frames.
bool IsShowingAd() {
    const Sorbel::AdsManager& ads = Sorbel::AdsManager::Ins();
    return ads.IsShowingInterAds || ads.IsShowingRewardAds;
}

}  // namespace

void HomeTimeRefresh::SetUpAgain() {
    PortalScreenObject* home = PortalScreenObject::Ins();
    if (!home) return;
    // The pages first: a journey that has run out moves on, and the cards then show the one that follows.
    SetUpJourneyTime();
    SetUpEventPage();
    home->UpdateDisplay();
    if (FeaturePanel* cards = home->GetFeaturePanel()) cards->SetUpCards();
}

void HomeTimeRefresh::OnCreate() {
    _day = GetCurrentTime().Date();
}

void HomeTimeRefresh::OnUpdate() {
    if (GetCurrentTime().Date() != _day) Refresh();
}

void HomeTimeRefresh::OnPause(bool paused) {
    if (!paused) Refresh();
}

void HomeTimeRefresh::Refresh() {
    if (IsShowingAd()) return;
    _day = GetCurrentTime().Date();
    SetUpAgain();
}

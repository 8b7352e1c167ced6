#include "screens/home/home_time_refresh.h"

#include "core/time/time_utils.h"
#include "data/config/special_event.h"
#include "data/content/journey.h"
#include "data/records/user_profile_data.h"
#include "engine/base/clock.h"
#include "engine/base/frame_time.h"
#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "progression/common/end_dialogs.h"
#include "progression/daily/calendar.h"
#include "progression/daily/tab_daily.h"
#include "progression/events/event_scroll_view.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "screens/cards/feature_panel.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/home/home_popups.h"
#include "screens/home/portal_screen_object.h"
#include "screens/tabs/tab_defines.h"
#include "screens/tabs/tab_system.h"
#include "services/ads/ads_manager.h"

using Kavrin::TimeUtils::GetCurrentTime;

REGISTER_COMPONENT(HomeTimeRefresh);

namespace {

constexpr double SECONDS_PER_MINUTE = 60;

bool IsJourneyRunning() {
    const auto& profile = Kavrin::UserProfileData::Ins();
    return profile.isUnlockJourney && profile.inProgress && !profile.allJourneysCompleted &&
           !Journey::Ins().IsUnlimitedTime(profile.currentJourneyEvent);
}

HomeTimeRefresh::Phase PhaseNow() {
    HomeTimeRefresh::Phase phase;
    if (SpecialEventManager::IsInComingSoon()) {
        phase.event = HomeTimeRefresh::Phase::Event::ComingSoon;
    } else if (SpecialEventManager::IsInDateEvent()) {
        phase.event = HomeTimeRefresh::Phase::Event::Open;
    }
    if (IsJourneyRunning()) {
        const engine::TimeSpan left = Kavrin::UserProfileData::Ins().GetTimeJourneyRemain();
        phase.journeyDays = left.ticks > 0 ? left.Days() : -1;
    }
    return phase;
}

/// The journey's timer, as the map's set-up runs it: the label, the end of an event that is over, and the
/// time-out. False while the awards page on show keeps the tick stopped.
bool SetUpJourneyTime() {
    JourneyController* journey = JourneyController::Ins();
    return !journey || journey->topHolderController->ShowStateForNow();
}

/// A time-out noticed by the journey's own tick while a dialog was open waits for it to close.
bool IsJourneyOverWaiting() {
    return Kavrin::UserProfileData::Ins().IsNeedShowJourneyCompleted &&
           !DialogManager::Instance().IsShowingDialog(DialogType::JourneyCompleted);
}

/// The gate's time to the start, or the strip's time left. False while an ending or a badge owns the page,
/// or a dialog is open, which the announcement or the end of the event must not cover; but the end takes
/// back what offers the event that is over.
/// An event that has become due is started as at the start of the game, which then shows its strip: the
/// page's own check would first take the Event entry away, as from a player who may not start it.
bool SetUpEventPage() {
    SpecialEventManager* events = SpecialEventManager::Ins();
    const JourneyController* journey = JourneyController::Ins();
    if (!events || !journey) return true;
    if (journey->IsMovingBadge() || events->IsEndingEvent() || events->IsMovingToAward()) return false;
    const bool endsNow =
        SpecialEventManager::IsStartedEventOver() && EndDialogs::MayShow(EndDialogs::Ended::Event);
    if (DialogManager::Instance().IsShowingAnyDialog() && !endsNow) return false;
    if (!events->IsStartDue()) events->CheckEvent(false);
    HomePopups::QueueEventChecks();
    return true;
}

/// The pages that show the date as a start of the game on the new day shows them: today selected and its
/// month drawn, this year's trophies, and the awards of this quarter.
void SetUpForTheDay(const PortalScreenObject& home) {
    Calendar::SelectedDate() = GetCurrentTime();
    if (Calendar* calendar = Calendar::Ins()) calendar->OnEnableShow();
    const TabSystem* tabs = home.GetTabSystem();
    if (auto* daily = tabs ? dynamic_cast<TabDaily*>(tabs->FindTabWithName(TabDefines::TabDaily)) : nullptr) {
        daily->ShowThisYearsTrophies();
    }
    if (const JourneyController* journey = JourneyController::Ins()) {
        journey->topHolderController->ShowTodaysAwards();
    }
}

/// An advertisement of the game's own pauses it too. A game that waits for its end has had its day made
/// current already, which the daily card's set-up would replace with today's. An advertisement lasts
/// seconds, and a day that changed meanwhile is caught up by the next frames.
bool IsShowingAd() {
    const Sorbel::AdsManager& ads = Sorbel::AdsManager::Ins();
    return ads.IsShowingInterAds || ads.IsShowingRewardAds;
}

/// At the very instant of its start an event is neither coming nor open, and the page would lose its Event
/// entry; a moment later it is open.
bool IsEventStartingNow() {
    const Kavrin::SpecialEvent& remote = SpecialEventManager::GetSpecialEvent();
    engine::TimeSpan toStart;
    remote.IsInDateComingSoonEvent(toStart);
    return !remote.IsForceDisable() && toStart.ticks == 0;
}

}  // namespace

void HomeTimeRefresh::SetUpAgain(bool newDay) {
    PortalScreenObject* home = PortalScreenObject::Ins();
    if (!home) return;
    // The pages first: a journey that has run out moves on, and the cards then show the one that follows.
    _held.journey = !SetUpJourneyTime();
    _held.event = !SetUpEventPage();
    if (newDay) SetUpForTheDay(*home);
    home->UpdateDisplay();
    if (FeaturePanel* cards = home->GetFeaturePanel()) cards->SetUpCards();
}

void HomeTimeRefresh::SetUpWhatWasHeld() {
    if (_held.journey || IsJourneyOverWaiting()) _held.journey = !SetUpJourneyTime();
    if (_held.event) _held.event = !SetUpEventPage();
}

void HomeTimeRefresh::OnCreate() {
    _day = GetCurrentTime().Date();
    _phase = PhaseNow();
    _nextMinute = engine::Time().unscaledElapsed + SECONDS_PER_MINUTE;
    // Acted on at once: what the pages show must not wait for a frame, nor for a minute of play.
    engine::Service<engine::Clock>().OnSet().Connect(*this, [this] {
        if (!_away) Refresh();
    });
}

void HomeTimeRefresh::OnUpdate() {
    if (_held.journey || _held.event || IsJourneyOverWaiting()) SetUpWhatWasHeld();
    if (GetCurrentTime().Date() != _day) {
        Refresh();
    } else if (engine::Time().unscaledElapsed >= _nextMinute) {
        _nextMinute = engine::Time().unscaledElapsed + SECONDS_PER_MINUTE;
        if (PhaseNow() != _phase) {
            Refresh();
        } else {
            ShowTimesLeft();
        }
    }
}

void HomeTimeRefresh::OnFocus(bool focused) {
    _away.focus = !focused;
    if (focused) Refresh();
}

void HomeTimeRefresh::OnPause(bool paused) {
    _away.pause = paused;
    if (!paused) Refresh();
}

void HomeTimeRefresh::Refresh() {
    // Left to the next frames, which catch up with a new day.
    if (IsShowingAd() || IsEventStartingNow()) return;
    const engine::DateTime today = GetCurrentTime().Date();
    const bool newDay = std::exchange(_day, today) != today;
    _nextMinute = engine::Time().unscaledElapsed + SECONDS_PER_MINUTE;
    SetUpAgain(newDay);
    // Taken after the set-up, which may have started an event or moved on to the next journey.
    _phase = PhaseNow();
}

void HomeTimeRefresh::ShowTimesLeft() {
    if (const JourneyController* journey = JourneyController::Ins(); journey && IsJourneyRunning()) {
        journey->topHolderController->ShowTimeLeft();
    }
    if (const SpecialEventManager* events = SpecialEventManager::Ins()) {
        // A start that the page's own set-up left to the next check.
        if (events->IsStartDue()) _held.event = !SetUpEventPage();
        events->GetEventScrollView().ShowTimeLeft();
    }
    if (const PortalScreenObject* home = PortalScreenObject::Ins()) {
        if (FeaturePanel* cards = home->GetFeaturePanel()) cards->ShowTimesLeft();
    }
}

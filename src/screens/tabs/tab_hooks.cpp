/*
 * Side effects of moving between the footer tabs, chosen by the tab's name. The hooks drive the
 * journey page, the daily page, the score layout, the screen scale and the home popups, and take
 * their decisions from flags in the profile and in Defines. Tab::Show calls OnPageShowing before
 * the page's view starts, so journey catch-up and event checks are begun ahead of the transition.
 */
#include "screens/tabs/tab_hooks.h"

#include "core/events/event_dispatch.h"
#include "data/defines.h"
#include "data/records/user_profile_data.h"
#include "game/scene/game.h"
#include "progression/daily/calendar.h"
#include "progression/daily/tab_daily.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/journey_announcements.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "screens/cards/feature_panel.h"
#include "screens/home/home_popups.h"
#include "screens/home/portal_screen_object.h"
#include "screens/tabs/tab_defines.h"
#include "screens/tabs/tab_system.h"

using Kavrin::Defines;
using Kavrin::EventDispatch;
using Kavrin::UserProfileData;

namespace TabHooks {
namespace {

constexpr float AWARDS_SLIDE_SECONDS = 0.5f;
constexpr float FIRST_SCROLL_SECONDS = 1;

// The hooks run only inside a live home screen, where an empty handle is a wrong layout and is reported.
engine::Handle<PortalScreenObject> Home() {
    return PortalScreenObject::Ins();
}

engine::Handle<JourneyController> JourneyPage() {
    return JourneyController::Ins();
}

engine::Handle<TabDaily> DailyPage() {
    // A tab of another type, or none by that name, casts to null and gives an empty handle.
    return dynamic_cast<TabDaily*>(Home()->GetTabSystem()->FindTabWithName(TabDefines::TabDaily));
}

void ScrollToCurrentLevel(float seconds, bool focusBadge) {
    // While a level-up is pending, the completed levels are not filled in here. CatchUpWithJourney
    // clears the flag before it scrolls, so its own call does fill them.
    if (!UserProfileData::Ins().isLevelUpJourney) JourneyPage()->SetupFillLevelComplete();
    JourneyPage()->PlayEffectScrollToCurrentLevel(seconds, {}, focusBadge);
}

bool HasUnshownLevelUp() {
    const auto& profile = UserProfileData::Ins();
    if (profile.allJourneysCompleted || profile.completedJourney || profile.journeyTimeout) return false;
    // LastJourneyLevel is compared with the level before the one to play. With 5 to play, a last
    // level of 3 is behind (3 < 4) and counts as a level-up, while 4 does not.
    return profile.isLevelUpJourney || Defines::Ins().LastJourneyLevel < profile.journeyLevelToPlay - 1;
}

/// Shows what happened to the journey before the game was last closed.
void CatchUpWithJourney(std::string_view tab) {
    auto& profile = UserProfileData::Ins();
    if (tab == TabDefines::TabJourney && HasUnshownLevelUp()) {
        profile.isLevelUpJourney = false;
        ScrollToCurrentLevel(0, false);
        // A last level of -1 passes the test in HasUnshownLevelUp even at level 1, since -1 < 0.
        // The page is still scrolled then, but no move from one level to the next is played.
        if (profile.journeyLevelToPlay != 1 && Defines::Ins().LastJourneyLevel != -1) {
            JourneyPage()->PlayEffectMoveNextLevel();
        }
    } else if (profile.allJourneysCompleted) {
        // Stops here so that, with every journey completed, neither the move to a next journey nor
        // the announcement below is reached.
        return;
    } else if (profile.completedJourney) {
        JourneyPage()->MoveToNextJourney();
    } else if (profile.IsNeedShowJourneyCompleted) {
        // Held back by an event's end that the start shows first, it comes in one of the next frames.
        JourneyAnnouncements::ShowJourneyOverOnceFree(*JourneyPage());
    }
}

}  // namespace

void OnClicked(std::string_view tab) {
    if (tab == TabDefines::TabDaily) {
        // The daily tab returns after this, so it neither resets the screen scale nor raises the
        // event below.
        DailyPage()->ForceSwitchToTab(TabDaily::DailyTabType::Challenges);
        return;
    }
    if (tab == TabDefines::TabHome) Home()->GetFeaturePanel()->UpdateVisibility();
    if (tab != TabDefines::TabJourney) Game::Ins().ScaleNormalScreen();
    EventDispatch::RaiseEvent("MoveUpTimeRemain");
}

void OnChangeStarted(std::string_view tab) {
    if (tab != TabDefines::TabJourney) {
        Game::Ins().ScaleNormalScreen();
        Home()->UpdateScoreLayout();
        return;
    }
    // Both conditions must hold before the flag is cleared, so a change made while the journey is
    // not newly unlocked leaves it set. Clearing it keeps the announcement from being repeated on
    // the next change.
    if (Defines::Ins().IsJustPlayTutorial && UserProfileData::Ins().IsUnlockJourneyFirstTime()) {
        Defines::Ins().IsJustPlayTutorial = false;
        HomePopups::AnnounceJourneyThenEvent();
    }
    Game::Ins().ScaleScreenJourney();
    JourneyPage()->SetLastScrollPosition();
}

void OnBetweenPages(std::string_view leftTab, std::string_view tab) {
    if (tab == TabDefines::TabDaily) {
        // Calendar and the event manager may be absent and are skipped then; the daily and journey
        // pages are used without such a test.
        if (Calendar* calendar = Calendar::Ins()) calendar->OnEnableShow();
        DailyPage()->ResetTabTrophies();
        DailyPage()->ForceSwitchToTab(TabDaily::DailyTabType::Challenges);
    }
    if (tab == TabDefines::TabJourney) {
        // Zero seconds and no badge focus, in contrast to the one-second scroll with the badge
        // focused in OnAfterFirstPage.
        ScrollToCurrentLevel(0, false);
        if (SpecialEventManager* events = SpecialEventManager::Ins()) events->CheckUpdateGadsAds();
    }
    // The tab left and the tab entered are tested separately, so going from journey to daily runs
    // both the daily block and this one.
    if (leftTab == TabDefines::TabJourney) {
        JourneyPage()->topHolderController->MoveAwardToRight(AWARDS_SLIDE_SECONDS);
        EventDispatch::RaiseEvent("SetTextJourney");
        EventDispatch::RaiseEvent("ChangeMaskPos");
    }
}

void OnBeforeFirstPage(std::string_view tab) {
    if (tab == TabDefines::TabJourney) JourneyPage()->SetUpLevelHeads();
}

void OnAfterFirstPage() {
    // Takes no tab name, so the journey page is scrolled whichever page came first, unless
    // ClickToCollectBadge is set.
    if (!UserProfileData::Ins().ClickToCollectBadge) ScrollToCurrentLevel(FIRST_SCROLL_SECONDS, true);
}

void OnPageShowing(std::string_view tab) {
    // Nothing here clears IsFirstGetIntoLobby, so the catch-up is repeated on each page shown
    // while it stays set.
    if (Defines::Ins().IsFirstGetIntoLobby) CatchUpWithJourney(tab);
    // Comes before the popups are queued, so the validity check on events has been called by then.
    // The journey tab queues just the event-end check, the other tabs the general ones.
    if (SpecialEventManager* events = SpecialEventManager::Ins()) events->CheckInvalidEvent();
    if (tab == TabDefines::TabJourney) {
        HomePopups::QueueEventEndCheck();
    } else {
        HomePopups::QueueEventChecks();
    }
}

}  // namespace TabHooks

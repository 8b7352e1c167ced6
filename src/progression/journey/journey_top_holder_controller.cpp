/*
 * Moves the map, awards and event pages in and out and keeps the tab bar on the same page. Taps on
 * the bar, scope events and outside callers all end in SetTab, which records the new page and
 * returns the old one; the caller uses the old one to choose which page slides away and in which
 * direction. The journey's timer is tied to this: opening the awards stops the minute tick, and
 * returning to the map starts it again. Two bars exist, with and without the Event entry, and the
 * one whose node is active counts as the current one.
 */
#include "progression/journey/journey_top_holder_controller.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/log/game_log.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "progression/common/home_access.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/awards/awards_locked_panel.h"
#include "progression/journey/awards/journey_awards.h"
#include "progression/journey/journey_announcements.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_pages.h"
#include "progression/journey/journey_scopes.h"
#include "progression/journey/journey_timer.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/language/panel_change_language.h"
#include "screens/tabs/tab_defines.h"
#include "screens/tabs/ui_tab_transition.h"

using Kavrin::EventDispatch;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(JourneyTopHolderController);

namespace {

constexpr float SLIDE_SECONDS = JourneyPages::SLIDE_SECONDS;

bool HasAwards() {
    const auto& awards = UserProfileData::Ins().awardsInfo;
    return awards && !awards->empty();
}

}  // namespace

void JourneyTopHolderController::Describe(engine::Fields& fields) {
    fields("_uiTabTransition", _uiTabTransition)("_uiTabTransitionEvent", _uiTabTransitionEvent);
    fields("_pages", _pages);
    fields("_journeyAwardsTab", _journeyAwardsTab)("_awardLockedTab", _awardLockedTab)("_timer", _timer);
}

void JourneyTopHolderController::OnCreate() {
    _uiTabTransition->OnClickTab = [this](int index) { OnClickBar(index); };
    // Both bars share one handler, so their indices must mean the same pages, in the order of
    // TabJourney.
    _uiTabTransitionEvent->OnClickTab = _uiTabTransition->OnClickTab;
    // The label's text is composed in code, so it has to be written again when the language
    // changes.
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] { _timer->UpdateLabel(); });
}

void JourneyTopHolderController::OnEnable() {
    using Self = JourneyTopHolderController;
    // Scope events and the methods that answer them. They are connected only while the component
    // is enabled.
    const std::pair<const char*, void (Self::*)()> listeners[] = {
        {JourneyScopes::SETUP_JOURNEY, &Self::SetJourney},
        {JourneyScopes::MOVE_TIME_REMAIN, &Self::MoveTimeRemain},
        {JourneyScopes::KILL_SEQ, &Self::KillSeq},
        {JourneyScopes::OPEN_AWARDS, &Self::OnClickTapAward},
        {JourneyScopes::OPEN_MAP, &Self::OnClickTapMap},
        {Kavrin::EventDefines::CLICK_TAB_EVENT, &Self::ForceShowTabEvent},
    };
    for (const auto& listener : listeners) {
        // The method pointer is copied into the callback, because the table is gone once OnEnable
        // returns.
        EventDispatch::AddEvent(
            *this, [this, method = listener.second] { (this->*method)(); }, listener.first);
    }
}

void JourneyTopHolderController::OnDisable() {
    EventDispatch::RemoveEvent(*this);
    // Without this the delayed tick would go on while the tab is disabled.
    KillSeq();
}

void JourneyTopHolderController::OnClickBar(int index) {
    SoundManager::Instance().Play(SoundManager::SOUND_SWIPE);
    // A tap by the player overrides an earlier request to hold the event page.
    _forceShowTabJourney = TabJourney::Journey;
    const auto page = static_cast<TabJourney>(index);
    if (page == TabJourney::Journey) OnClickTapMap();
    if (page == TabJourney::Reward) OnClickTapAward();
    if (page == TabJourney::Event) OnClickTabEvent();
}

void JourneyTopHolderController::OnClickTapMap() {
    Kavrin::JourneyAssetBundleManager::Instance().CheckRetryDownloadingBundle();
    const TabJourney from = SetTab(TabJourney::Journey, SLIDE_SECONDS);
    // The map is already in place, so nothing slides and the timer is left as it is.
    if (from == TabJourney::Journey) return;
    const bool fromEvent = from == TabJourney::Event;
    if (fromEvent) _pages->MoveEventToLeft(SLIDE_SECONDS);
    // Coming from the event page, the awards are out of sight and are put aside at once; coming
    // from the awards, they slide.
    MoveAwardToRight(fromEvent ? 0 : SLIDE_SECONDS);
    _pages->MoveMapToCenter(!fromEvent, SLIDE_SECONDS);
    // The awards page stopped the tick, and the journey may have run out meanwhile.
    ShowStateForNow();
}

void JourneyTopHolderController::OnClickTapAward() {
    // The locked panel is refreshed before it can slide into view.
    CheckStatusAwards();
    Kavrin::JourneyAssetBundleManager::Instance().CheckRetryDownloadingBundle();
    // The tick stays stopped while the awards are shown; OnClickTapMap restarts it through
    // ShowStateForNow.
    KillSeq();
    const TabJourney from = SetTab(TabJourney::Reward, SLIDE_SECONDS);
    if (from == TabJourney::Event) _pages->MoveEventToLeft(SLIDE_SECONDS);
    if (from == TabJourney::Journey) _pages->MoveMapToLeft();
    // With no awards, or an empty list, the locked panel takes the place of the list.
    if (HasAwards()) {
        _pages->MoveAwardToCenter();
        _journeyAwardsTab->ScrollToTop();
    } else {
        _pages->MoveAwardLockToCenter();
    }
}

void JourneyTopHolderController::OnClickTabEvent() {
    // When no special event is being played, opening the page is a chance to start one.
    if (!Kavrin::SpecialEventProfiler::Ins().IsPlayingSpecialEvent()) {
        SpecialEventManager::Ins()->CheckStartEvent();
    }
    const TabJourney from = SetTab(TabJourney::Event, SLIDE_SECONDS);
    if (from == TabJourney::Reward) MoveAwardToRight(SLIDE_SECONDS);
    if (from == TabJourney::Journey) _pages->MoveMapToRight(SLIDE_SECONDS);
    // A second tap on the Event entry moves nothing.
    if (from != TabJourney::Event) _pages->MoveEventToCenter(SLIDE_SECONDS);
}

void JourneyTopHolderController::ForceShowTabJourney() {
    // A duration of 0 puts everything in place without a slide, whichever page was shown, so the
    // old page is not needed.
    SetTab(TabJourney::Journey, 0);
    _pages->MoveEventToLeft(0);
    MoveAwardToRight(0);
    _pages->MoveMapToCenter(true, 0);
}

void JourneyTopHolderController::ForceShowTabAward() {
    _forceShowTabJourney = TabJourney::Reward;
    OnClickTapAward();
}

void JourneyTopHolderController::ForceShowTabEvent() {
    if (!HasEventEntry()) return;
    // Makes the next SetJourney leave the event page alone; that call then clears the request.
    _forceShowTabJourney = TabJourney::Event;
    SetTab(TabJourney::Event, 0);
    // At once: the Event page is not opaque, and a map that slid away behind it would show through.
    MoveAwardToRight(0);
    _pages->MoveMapToRight(0);
    _pages->MoveEventToCenter(0);
}

void JourneyTopHolderController::SetJourney() {
    // The settings dialog may be open over the tab; the page under it must not change.
    if (DialogManager::Instance().IsShowingDialog(DialogType::Setting)) return;
    const auto& profile = UserProfileData::Ins();
    // Ticks before the page is chosen, so a journey that has run out is noticed first.
    if (profile.isUnlockJourney && profile.inProgress) UpdateRemainingTime();

    try {
        // An event that is moving to its award takes precedence over both the map and a requested
        // event page.
        if (SpecialEventManager::Ins()->IsMovingToAward()) {
            OnClickTapAward();
        } else if (_forceShowTabJourney != TabJourney::Event) {
            ForceShowTabJourney();
        }
        // A request holds for one set-up only; the next one goes back to the map.
        _forceShowTabJourney = TabJourney::Journey;
    } catch (const std::exception& failure) {
        GameLog::LogW(std::string("[Exception Catched]\n") + failure.what());
    }
}

void JourneyTopHolderController::MoveAwardToRight(float duration) {
    _pages->MoveAwardToRight(duration);
    _pages->MoveAwardLockToRight(duration);
}

TabJourney JourneyTopHolderController::SetTab(TabJourney page, float duration) {
    GameLog::LogI(engine::Format("[flow] SetTabJourney:{0}", page));
    if (page == TabJourney::Event) Kavrin::SpecialEventProfiler::Ins().ResetTimeRemindEventUnlock();

    UITabTransition& bar = GetTabTransition();
    const int index = static_cast<int>(page);
    // A jump always sets the bar, even to the index it has; a slide leaves a bar alone that is
    // already there.
    if (duration <= 0) {
        bar.ForceSetIndex(index);
    } else if (bar.GetCurIndex() != index) {
        bar.SetIndex(index);
    }
    // Stores the new page and hands back the old one in one step. Calling SetTab twice for one
    // move would lose the page that has to slide away.
    return std::exchange(_curTab, page);
}

void JourneyTopHolderController::SetEventEntry(bool available) {
    if (available == HasEventEntry()) return;
    // The nodes are switched before anything else, because HasEventEntry and GetTabTransition go
    // by which one is active.
    GetTabNormal().SetActive(!available);
    GetTabEvent().SetActive(available);
    // The event page cannot stay once its entry is gone, so the map replaces it.
    if (!available && _curTab == TabJourney::Event) {
        ForceShowTabJourney();
    } else {
        // SetTab moves only the bar on show, so the one just revealed may still stand on an older
        // page.
        GetTabTransition().ForceSetIndex(static_cast<int>(_curTab));
    }
}

bool JourneyTopHolderController::HasEventEntry() const {
    return GetTabEvent().IsActive();
}

UITabTransition& JourneyTopHolderController::GetTabTransition() const {
    return HasEventEntry() ? *_uiTabTransitionEvent : *_uiTabTransition;
}

engine::Node& JourneyTopHolderController::GetTabNormal() const {
    return _uiTabTransition->GetNode();
}

engine::Node& JourneyTopHolderController::GetTabEvent() const {
    return _uiTabTransitionEvent->GetNode();
}

engine::Label& JourneyTopHolderController::TxtMain() const {
    return GetTabTransition().MainText();
}

engine::Node& JourneyTopHolderController::GetTabAward() const {
    return _journeyAwardsTab->GetNode();
}

void JourneyTopHolderController::UpdateRemainingTime() {
    _timer->Tick();
}

bool JourneyTopHolderController::ShowStateForNow() {
    const auto& profile = UserProfileData::Ins();
    // Comes before the test of inProgress, which the time-out has already cleared; the other way
    // round, the waiting dialog would be passed over.
    if (profile.IsNeedShowJourneyCompleted) {
        return JourneyAnnouncements::ShowJourneyOverOnceFree(*JourneyController::Ins());
    }
    // No running journey means nothing to bring up to date, which counts as done.
    if (!profile.isUnlockJourney || !profile.inProgress) return true;
    // A tick here would start the minute chain again that OnClickTapAward stopped. It matters only
    // while the Journey tab is the current one.
    if (_curTab == TabJourney::Reward && HomeAccess::IsCurrentTab(TabDefines::TabJourney)) return false;
    UpdateRemainingTime();
    return true;
}

void JourneyTopHolderController::ShowTimeLeft() {
    _timer->UpdateLabel();
}

void JourneyTopHolderController::ShowTodaysAwards() {
    _journeyAwardsTab->ShowTodaysQuarter();
}

void JourneyTopHolderController::KillSeq() {
    JourneyTimer::Stop();
    // The controller may already be gone when this runs from OnDisable.
    if (JourneyController* controller = JourneyController::Ins()) controller->KillTimeRemain();
}

void JourneyTopHolderController::MoveTimeRemain() {
    // Despite the name, nothing is moved here: the controller is asked to stop the label's motion.
    if (UserProfileData::Ins().isUnlockJourney) JourneyController::Ins()->KillTimeRemain();
}

void JourneyTopHolderController::CheckStatusAwards() {
    _awardLockedTab->Refresh();
}

void JourneyTopHolderController::PlayAnimShining() {
    _journeyAwardsTab->PlayAnimShining();
}

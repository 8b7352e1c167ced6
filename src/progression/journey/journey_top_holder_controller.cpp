#include "progression/journey/journey_top_holder_controller.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/log/game_log.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "progression/common/page_slide.h"
#include "progression/events/event_scroll_view.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/awards/awards_locked_panel.h"
#include "progression/journey/awards/journey_awards.h"
#include "progression/journey/journey_announcements.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_scopes.h"
#include "progression/journey/journey_timer.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/language/panel_change_language.h"
#include "screens/tabs/ui_tab_transition.h"

using Kavrin::EventDispatch;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(JourneyTopHolderController);

namespace {

constexpr float SLIDE_SECONDS = 0.5f;

/// Where `page` is while `shown` is on screen.
PageSide SideOf(TabJourney page, TabJourney shown) {
    if (page == shown) return PageSide::Center;
    return page == TabJourney::Event || shown == TabJourney::Reward ? PageSide::Left : PageSide::Right;
}

}  // namespace

void JourneyTopHolderController::Describe(engine::Fields& fields) {
    fields("_uiTabTransition", _uiTabTransition)("_uiTabTransitionEvent", _uiTabTransitionEvent);
    fields("_panelMap", _panelMap)("_panelAwards", _panelAwards)("_specialEventTab", _specialEventTab);
    fields("_journeyAwardsTab", _journeyAwardsTab)("_awardLockedTab", _awardLockedTab)("_timer", _timer);
}

void JourneyTopHolderController::OnCreate() {
    _uiTabTransition->OnClickTab = [this](int index) { OnClickBar(index); };
    _uiTabTransitionEvent->OnClickTab = _uiTabTransition->OnClickTab;
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] { _timer->UpdateLabel(); });
}

void JourneyTopHolderController::OnEnable() {
    using Self = JourneyTopHolderController;
    const std::pair<const char*, void (Self::*)()> listeners[] = {
        {JourneyScopes::SETUP_JOURNEY, &Self::SetJourney},
        {JourneyScopes::KILL_SEQ, &Self::KillSeq},
        {JourneyScopes::OPEN_AWARDS, &Self::OnClickTapAward},
        {JourneyScopes::OPEN_MAP, &Self::OnClickTapMap},
        {Kavrin::EventDefines::CLICK_TAB_EVENT, &Self::ForceShowTabEvent},
    };
    for (const auto& listener : listeners) {
        EventDispatch::AddEvent(
            *this, [this, method = listener.second] { (this->*method)(); }, listener.first);
    }
    ArrangePages(_curTab, 0);
}

void JourneyTopHolderController::OnDisable() {
    EventDispatch::RemoveEvent(*this);
    KillSeq();
}

void JourneyTopHolderController::OnClickBar(int index) {
    SoundManager::Instance().Play("Swipe");
    _forceShowTabJourney = TabJourney::Journey;
    const auto page = static_cast<TabJourney>(index);
    if (page == TabJourney::Journey) OnClickTapMap();
    if (page == TabJourney::Reward) OnClickTapAward();
    if (page == TabJourney::Event) OnClickTabEvent();
}

void JourneyTopHolderController::OnClickTapMap() {
    Kavrin::JourneyAssetBundleManager::Instance().CheckRetryDownloadingBundle();
    SetTab(TabJourney::Journey, SLIDE_SECONDS);
}

void JourneyTopHolderController::OnClickTapAward() {
    Kavrin::JourneyAssetBundleManager::Instance().CheckRetryDownloadingBundle();
    KillSeq();
    CheckStatusAwards();
    SetTab(TabJourney::Reward, SLIDE_SECONDS);
    _journeyAwardsTab->ScrollToTop();
}

void JourneyTopHolderController::OnClickTabEvent() {
    if (!Kavrin::SpecialEventProfiler::Ins().IsPlayingSpecialEvent()) {
        SpecialEventManager::Ins()->CheckStartEvent();
    }
    SetTab(TabJourney::Event, SLIDE_SECONDS);
}

void JourneyTopHolderController::ForceShowTabJourney() {
    SetTab(TabJourney::Journey, 0);
}

void JourneyTopHolderController::ForceShowTabAward() {
    _forceShowTabJourney = TabJourney::Reward;
    OnClickTapAward();
}

void JourneyTopHolderController::ForceShowTabEvent() {
    if (!HasEventEntry()) return;
    _forceShowTabJourney = TabJourney::Event;
    SetTab(TabJourney::Event, 0);
}

void JourneyTopHolderController::SetJourney() {
    if (DialogManager::Instance().IsShowingDialog(DialogType::Setting)) return;
    const auto& profile = UserProfileData::Ins();
    if (profile.isUnlockJourney && profile.inProgress) UpdateRemainingTime();

    if (SpecialEventManager::Ins()->IsMovingToAward()) {
        OnClickTapAward();
    } else if (_forceShowTabJourney != TabJourney::Event) {
        ForceShowTabJourney();
    }
    _forceShowTabJourney = TabJourney::Journey;
}

void JourneyTopHolderController::MoveAwardToRight(float duration) {
    SlidePage(*_panelAwards, PageSide::Right, duration);
}

void JourneyTopHolderController::SetTab(TabJourney page, float duration) {
    GameLog::LogI(engine::Format("[flow] SetTabJourney:{0}", page));
    const TabJourney from = std::exchange(_curTab, page);
    if (page == TabJourney::Event) Kavrin::SpecialEventProfiler::Ins().ResetTimeRemindEventUnlock();

    UITabTransition& bar = GetTabTransition();
    const int index = static_cast<int>(page);
    if (duration <= 0) {
        bar.ForceSetIndex(index);
    } else if (bar.GetCurIndex() != index) {
        bar.SetIndex(index);
    }
    if (from != page || duration <= 0) ArrangePages(from, duration);
}

void JourneyTopHolderController::ArrangePages(TabJourney from, float duration) {
    // Awards and Event are built when they are first activated.
    Page(_curTab).SetActive(true);
    for (const TabJourney page : {TabJourney::Journey, TabJourney::Reward, TabJourney::Event}) {
        const bool slides = page == from || page == _curTab;
        if (page == _curTab) SlidePage(Page(page), SideOf(page, from), 0);
        SlidePage(Page(page), SideOf(page, _curTab), slides ? duration : 0);
    }
}

engine::Node& JourneyTopHolderController::Page(TabJourney page) const {
    if (page == TabJourney::Event) return _specialEventTab->GetNode();
    return page == TabJourney::Reward ? *_panelAwards : *_panelMap;
}

void JourneyTopHolderController::SetEventEntry(bool available) {
    if (available == HasEventEntry()) return;
    GetTabNormal().SetActive(!available);
    GetTabEvent().SetActive(available);
    if (!available && _curTab == TabJourney::Event) {
        ForceShowTabJourney();
    } else {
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

engine::Node& JourneyTopHolderController::GetTabAward() const {
    return _journeyAwardsTab->GetNode();
}

void JourneyTopHolderController::UpdateRemainingTime() {
    _timer->Tick();
}

void JourneyTopHolderController::KillSeq() {
    JourneyTimer::Stop();
}

void JourneyTopHolderController::ShowJourneyCompletedByTimeOut() {
    JourneyAnnouncements::ShowJourneyCompletedByTimeOut(*JourneyController::Ins());
}

void JourneyTopHolderController::CheckStatusAwards() {
    const auto& awards = UserProfileData::Ins().awardsInfo;
    const bool any = awards && !awards->empty();
    GetTabAward().SetActive(any);
    _awardLockedTab->GetNode().SetActive(!any);
    _awardLockedTab->Refresh();
}

void JourneyTopHolderController::PlayAnimShining() {
    _journeyAwardsTab->PlayAnimShining();
}

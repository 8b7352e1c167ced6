/*
 * Switches the footer's pages one at a time. A tap or an outside call to Show closes the gate
 * inTransition, sends the current page out and brings the next one in. The rest runs in the
 * callbacks of those page moves, which record the new tab, reopen the gate and then release the
 * steps that AfterChange has queued.
 */
#include "screens/tabs/tab_system.h"

#include "core/audio/sound_manager.h"
#include "core/log/game_log.h"
#include "core/utils/game_utils.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "screens/home/portal_screen_object.h"
#include "screens/tabs/tab_hooks.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

REGISTER_COMPONENT(TabSystem);

namespace {

constexpr float CHANGE_VOLUME = 0.8f;
constexpr float BOUNCE_HEIGHT = -0.35f;
constexpr float BOUNCE_SECONDS = 0.222f;

struct TabMemory {
    std::string lastTab;
};

}  // namespace

// By way of the home screen, so that the pages already find the footer in their creation hooks.
TabSystem* TabSystem::Ins() {
    const PortalScreenObject* home = PortalScreenObject::Ins();
    return home ? home->GetTabSystem() : nullptr;
}

std::string& TabSystem::LastTab() {
    return engine::Global<TabMemory>().lastTab;
}

void TabSystem::Describe(engine::Fields& fields) {
    fields("_footer", _footer)("_imgBG", _imgBG)("TabList", _tabList);
}

// The footer comes after the pages in the layout, so all of them have been created by now.
void TabSystem::OnCreate() {
    for (const auto& tab : _tabList) {
        tab->btn->OnClick.Connect(*this, [this, tab] { OnClickTab(*tab); });
        // The node is switched off in Hide's callback, so Show has to switch it on again before
        // the page can come in.
        tab->Hide(false, [tab] { tab->GetNode().SetActive(false); });
    }
}

void TabSystem::OnClickTab(Tab& tab) {
    // Show checks the first of these locks but not the second, so code can still change the page
    // while touch is locked.
    if (inTransition || !_isEnableTouch) return;
    GameUtils::Vibrate();
    FirebaseAnalyticsController::LogEventParams(TrackingDefines::BUTTON_CLICK,
                                                {{"param_placement", tab.Name}});
    Show(tab);
    TabHooks::OnClicked(tab.Name);
}

// Returns before the page moves need to have ended. A request made during a change is dropped, not
// queued; a caller that must not lose its step goes through AfterChange.
void TabSystem::Show(Tab& tabToShow) {
    if (IsInAction(tabToShow)) return;
    GameLog::LogI("[show tab] 1 " + tabToShow.Name);
    CurrentTab = tabToShow.Name;
    tabToShow.GetNode().SetActive(true);
    // Set before the hooks run, so that a hook that calls Show is turned away and one that calls
    // AfterChange is queued.
    inTransition = true;
    SetTabsEnable(false);
    SoundManager::Instance().Play(SoundManager::SOUND_CHANGE_TAB, CHANGE_VOLUME);
    // Here and below: a page that fails must not leave the footer locked in mid-change.
    engine::RunLogged([&] { TabHooks::OnChangeStarted(tabToShow.Name); });
    // Empty until the first change has ended, when there is no old page to send out.
    if (tabCurr) {
        ChangeTo(tabToShow);
    } else {
        ShowFirst(tabToShow);
    }
}

void TabSystem::ShowFirst(Tab& tab) {
    engine::RunLogged([&] { TabHooks::OnBeforeFirstPage(tab.Name); });
    tab.Show([this, &tab] {
        FinishChange(tab);
        engine::RunLogged(TabHooks::OnAfterFirstPage);
        AnnounceChange();
    });
}

void TabSystem::ChangeTo(Tab& tab) {
    tabCurr->btn->SetInteractable(true);
    BounceFooter();
    tabCurr->Hide(true, [this, &tab] {
        tabCurr->ChangeDisplay(false);
        // LastTab still names the page that left, because FinishChange overwrites it only once the
        // new page is in.
        engine::RunLogged([&] { TabHooks::OnBetweenPages(LastTab(), tab.Name); });
        tab.Show([this, &tab] {
            // Has to come before AnnounceChange, which releases nothing while inTransition is set.
            FinishChange(tab);
            tab.btn->SetInteractable(false);
            AnnounceChange();
        });
    });
}

void TabSystem::FinishChange(Tab& tab) {
    inTransition = false;
    SetTabsEnable(true);
    BounceFooter();
    tab.ChangeDisplay(true);
    tabCurr = tab;
    LastTab() = tab.Name;
}

void TabSystem::AnnounceChange() {
    // A step that starts a change of its own leaves the next ones to that change's end.
    while (!_afterChange.empty() && !inTransition) {
        // Taken out of the list before it runs: a step may call Show or AfterChange, and a nested
        // AnnounceChange must not find the same step again.
        const engine::Action step = std::move(_afterChange.front());
        _afterChange.erase(_afterChange.begin());
        step();
    }
}

void TabSystem::AfterChange(engine::Action action) {
    if (inTransition) {
        _afterChange.push_back(std::move(action));
    } else {
        action();
    }
}

Tab* TabSystem::FindTabWithName(std::string_view name) const {
    for (const auto& tab : _tabList) {
        if (tab->Name == name) return tab.Get();
    }
    return nullptr;
}

bool TabSystem::IsInAction(const Tab& tabToShow) const {
    return inTransition || tabCurr.Get() == &tabToShow;
}

void TabSystem::SetEnableTouch(bool enable) {
    _isEnableTouch = enable;
    // Unlocking includes the current tab's button; Show then turns its tap back at IsInAction.
    for (const auto& tab : _tabList) tab->btn->SetInteractable(enable);
}

// The lock of a running change. It uses another switch of the button than SetEnableTouch, so the
// end of a change leaves _isEnableTouch as it was.
void TabSystem::SetTabsEnable(bool enable) {
    for (const auto& tab : _tabList) tab->btn->SetEnabled(enable);
}

void TabSystem::BounceFooter() {
    // Killed before the position is read: OnKill puts the footer back at rest, whereas a bounce
    // cut short would otherwise pass its halfway position on as the new rest.
    _footerBounceAnim.Kill();
    const engine::Vec2 rest = _footer->AnchoredPosition();
    _footerBounceAnim = engine::tween::Jump(*_footer, _footer->Position(), BOUNCE_HEIGHT, 1, BOUNCE_SECONDS)
                            .OnKill([footer = _footer, rest] { footer->SetAnchoredPosition(rest); });
}

void TabSystem::ScaleToNormal() {
    GetNode().SetLocalScale(1);
    _imgBG->SetLocalScale(1);
}

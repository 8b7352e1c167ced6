#include "progression/common/home_access.h"

#include "core/events/event_dispatch.h"
#include "screens/home/portal_screen_object.h"
#include "screens/tabs/tab_defines.h"
#include "screens/tabs/tab_system.h"

namespace HomeAccess {

bool IsCurrentTab(std::string_view tab) {
    const TabSystem* tabs = TabSystem::Ins();
    return tabs && tabs->CurrentTab == tab;
}

bool IsTabOnScreen(std::string_view tab) {
    return IsCurrentTab(tab) && !TabSystem::Ins()->inTransition;
}

void OpenJourneyTab() {
    PortalScreenObject* home = PortalScreenObject::Ins();
    if (home && !IsCurrentTab(TabDefines::TabJourney)) home->ShowTab(TabDefines::TabJourney);
}

void OpenEventPage() {
    OpenJourneyTab();
    Kavrin::EventDispatch::RaiseEvent(Kavrin::EventDefines::CLICK_TAB_EVENT);
}

void SetFooterTouch(bool enabled) {
    if (TabSystem* tabs = TabSystem::Ins()) tabs->SetEnableTouch(enabled);
}

void RefreshCards() {
    Kavrin::EventDispatch::RaiseEvent(Kavrin::EventDefines::UPDATE_FEATURE_PANEL);
}

}  // namespace HomeAccess

#pragma once

#include <string_view>

/// What the pages ask of the home screen around them. All of it is safe while there is none.
namespace HomeAccess {

bool IsCurrentTab(std::string_view tab);
/// Current, and no change of tab is running.
bool IsTabOnScreen(std::string_view tab);
/// Shows the footer's Journey tab, unless that is the current one.
void OpenJourneyTab();
/// The same, and turns it to its Event page.
void OpenEventPage();
void SetFooterTouch(bool enabled);
/// Has the home cards show what is available now.
void RefreshCards();

}  // namespace HomeAccess

#pragma once

#include <string_view>

/// What the journey, the special event, the calendar and the cards do at each moment of a tab change.
/// Tabs are named as in TabDefines.
namespace TabHooks {

/// After a tap on the tab's button, whether or not that changed the page.
void OnClicked(std::string_view tab);
void OnChangeStarted(std::string_view tab);
/// The old page has left and the new one is about to come in.
void OnBetweenPages(std::string_view leftTab, std::string_view tab);
/// Around the first page of a newly built home screen.
void OnBeforeFirstPage(std::string_view tab);
void OnAfterFirstPage();
/// Any page starts to come in.
void OnPageShowing(std::string_view tab);

}  // namespace TabHooks

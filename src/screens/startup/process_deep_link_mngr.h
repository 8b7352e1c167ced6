#pragma once

#include <string>

#include "engine/scene/component.h"

/// Turns the address that the game was launched or woken with into two flags, which stay set until the
/// home screen has answered them.
class ProcessDeepLinkMngr : public engine::Component {
public:
    /// Null in a run that did not begin with the splash scene.
    static ProcessDeepLinkMngr* Instance();

    void onDeepLinkActivated(const std::string& url);
    bool HasUnansweredLink() const { return IsDeepLinkEvent || IsDeepLinkJourney; }
    void ClearFlags() { IsDeepLinkEvent = IsDeepLinkJourney = false; }

    /// The last address received.
    std::string deeplinkURL = "[none]";
    bool IsDeepLinkEvent = false;
    bool IsDeepLinkJourney = false;

protected:
    void OnCreate() override;
};

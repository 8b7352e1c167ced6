#pragma once

#include "screens/registry/c_screen.h"

class PortalScreenObject;

/// The home screen: chooses the tab to open, queues the start-up popups, and hands over to a game screen.
class PortalScreen : public CScreen {
public:
    /// The factory hands every screen the modes; this one has no use for them.
    PortalScreen(GameMode /*mode*/, SubGameMode /*subMode*/) : CScreen("screens/portal_screen") {}

    /// Shows the game screen of that mode, which destroys the home screen.
    static void OnEnterGame(GameMode mode, SubGameMode subGameMode);

protected:
    void OnInit() override;
    void OnShow() override;
    void OnRelease() override {}
    void OnHide(CScreen* /*nextScreen*/) override {}
    void OnUpdate(float dt) override;

private:
    void ShowJourneyProgress();
    void ShowLobby();
    void OpenRememberedTab();

    engine::Handle<PortalScreenObject> _obj;
};

#pragma once

#include <memory>

#include "game/scene/classic_game_screen.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

/// A classic game screen on which the tutorial script plays.
class TutorialGameScreen final : public ClassicGameScreen {
public:
    TutorialGameScreen(GameMode mode, SubGameMode subGameMode);

    void OnInit() override;
    void OnShow() override;
    /// Once the tutorial is over, returns to the screen from which it was replayed, if any.
    void OnHide(CScreen* nextScreen) override;
    void OnRelease() override;

private:
    std::unique_ptr<ZoTutorialController> _tutorialController;
};

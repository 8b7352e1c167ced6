#pragma once

#include <memory>
#include <string>

#include "game/scene/classic_game_screen_object.h"

class ZoTutorialController;

/// The component on the root of the tutorial screen's layout, which names the script.
class TutorialGameScreenObject final : public ClassicGameScreenObject {
public:
    /// Null, with an error logged, when the script is missing or wrong.
    std::unique_ptr<ZoTutorialController> CreateTutorialController() const;

    void Describe(engine::Fields& fields) override;

private:
    std::string _tutorialConfig;
};

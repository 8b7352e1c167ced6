#include "presentation/tutorial/tutorial_game_screen_object.h"

#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

REGISTER_COMPONENT(TutorialGameScreenObject);

void TutorialGameScreenObject::Describe(engine::Fields& fields) {
    ClassicGameScreenObject::Describe(fields);
    fields("tutorialConfig", _tutorialConfig);
}

std::unique_ptr<ZoTutorialController> TutorialGameScreenObject::CreateTutorialController() const {
    try {
        return std::make_unique<ZoTutorialController>(
            engine::BuiltInAssets()->Read(_tutorialConfig).value_or(""));
    } catch (const std::invalid_argument& error) {
        engine::LogError(_tutorialConfig + ": " + error.what());
        return nullptr;
    }
}

// Apart from the registry itself, which needs to know none of the screens.

#include "core/pools/factory.h"
#include "game/scene/mode_screens.h"
#include "presentation/tutorial/tutorial_game_screen.h"
#include "screens/home/portal_screen.h"

namespace {

// Lets a screen type be registered by its enum value.
template <class Screen>
void Register(ScreenType type) {
    using Screens = Factory<CScreen, GameMode, SubGameMode>;
    const auto id = static_cast<int>(type);
    // The check makes repeated calls of RegisterScreenFactory harmless, as a known id is skipped.
    if (!Screens::IsRegistered(id)) Screens::Register<Screen>(id);
}

}  // namespace

// Each type needs its own entry here, since GetScreen asks the factory for the same integer id
// that Register derives from the enum.
void CScreen::RegisterScreenFactory() {
    Register<PortalScreen>(ScreenType::PortalScreen);
    Register<ClassicGameScreen>(ScreenType::ClassicGameScreen);
    Register<TutorialGameScreen>(ScreenType::TutorialGameScreen);
    Register<ScoreGameScreen>(ScreenType::ScoreGameScreen);
    Register<GemGameScreen>(ScreenType::GemGameScreen);
    Register<BlockGameScreen>(ScreenType::BlockGameScreen);
}

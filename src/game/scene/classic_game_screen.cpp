/*
 * Joins a game world and the HUD into a GameRef and runs the game manager on it. OnInit builds the
 * GameRef once; OnShowAction starts again on the same one, while OnHide just switches the world
 * off. The manager holds a plain pointer to it, so OnRelease must first find out whose game the
 * manager is running.
 */
#include "game/scene/classic_game_screen.h"

#include "engine/base/screen.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/scene/classic_game_screen_object.h"
#include "game/scene/game.h"
#include "game/scene/game_world.h"
#include "presentation/hud/in_game_hud.h"

namespace {

float WorldScale() {
    // Both sides must match exactly; a 1080 by 2340 screen keeps scale 1.
    const bool isFullHd = engine::Screen().width == 1080 && engine::Screen().height == 1920;
    return isFullHd ? 1.05f : 1.f;
}

}  // namespace

ClassicGameScreen::ClassicGameScreen(GameMode mode, SubGameMode subGameMode)
    : ClassicGameScreen("screens/classic_screen", mode, subGameMode) {}

ClassicGameScreen::ClassicGameScreen(std::string layout, GameMode mode, SubGameMode subGameMode)
    : CScreen(std::move(layout)), _gameMode(mode), _subGameMode(subGameMode) {
    // The manager learns the mode on construction, before OnInit starts the game.
    GameManager::Ins().SetGameMode(mode, subGameMode);
}

ClassicGameScreen::~ClassicGameScreen() = default;

void ClassicGameScreen::OnInit() {
    const engine::Handle screenObject = root->Get<ClassicGameScreenObject>();
    const engine::Handle world = Game::Ins().GetGameWorld(SType());
    InGameHUD& hud = screenObject->GetInGameHUD();
    BindHud(hud);
    world->GetNode().SetActive(true);
    world->GetNode().SetLocalScale(WorldScale());

    _gameRef = std::make_unique<GameRef>(*world, hud);
    // Set before StartGame, so the flag is in place when the state machine starts.
    _gameRef->IsTutorialGame = SType() == ScreenType::TutorialGameScreen;
    StartGame();
}

void ClassicGameScreen::BindHud(InGameHUD& hud) {
    hud.OnUseBooster.Connect(*this, [](Booster type) { GameManager::Ins().UseBooster(type); });
    hud.OnRestartGame.Connect(*this, [] { GameManager::Ins().RestartGame(); });
    hud.OnPlayTutorial.Connect(*this, [] { GameManager::Ins().PlayTutorial(); });
    hud.OnPauseGame.Connect(*this, [](bool pause) { GameManager::Ins().SetPause(pause); });
}

void ClassicGameScreen::StartGame() {
    GameManager& manager = GameManager::Ins();
    // The game is handed over first, so the refresh and the transition run with this screen's game
    // as the current one.
    manager.SetGameRef(_gameRef.get());
    manager.Refresh();
    manager.DoTransition(Zo_GameState::InitGame);
}

void ClassicGameScreen::OnShow() {
    Ref().InGameHUD->UpdateScoreIngame(GameMode::Classic);
}

void ClassicGameScreen::OnShowAction() {
    if (!_gameRef) return;
    // A screen shown in between may have set its own mode, so this one is put back before the game
    // starts.
    GameManager::Ins().SetGameMode(_gameMode, _subGameMode);
    SetWorldActive(true);
    StartGame();
}

void ClassicGameScreen::OnHide(CScreen* /*nextScreen*/) {
    SetWorldActive(false);
}

void ClassicGameScreen::OnRelease() {
    GameManager& manager = GameManager::Ins();
    // Releasing through the manager is right just while it still points at this game; otherwise it
    // would take down the next screen's game.
    if (manager.GetGameRef() == _gameRef.get()) {
        manager.ReleaseCurrentGame();
    } else if (_gameRef && _gameRef->GameWorld) {
        // The next screen has already set its own game up.
        _gameRef->GameWorld->Release();
    }
}

void ClassicGameScreen::SetWorldActive(bool active) {
    if (_gameRef && _gameRef->GameWorld) _gameRef->GameWorld->GetNode().SetActive(active);
}

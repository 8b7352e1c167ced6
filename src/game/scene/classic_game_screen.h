#pragma once

#include <memory>
#include <string>

#include "game/board/game_mode.h"
#include "screens/registry/c_screen.h"

struct GameRef;
class InGameHUD;

/// The screen of classic games and the base of the other game screens. It binds the HUD to the game manager,
/// builds the game's parts and starts the state machine.
class ClassicGameScreen : public CScreen {
public:
    ClassicGameScreen(GameMode mode, SubGameMode subGameMode);
    ~ClassicGameScreen() override;

    void OnInit() override;
    void OnRelease() override;
    void OnShow() override;
    void OnHide(CScreen* nextScreen) override;
    void OnUpdate(float /*dt*/) override {}
    /// Resumes this screen's game, from its saved board, after the tutorial was replayed over it.
    void OnShowAction() override;

protected:
    ClassicGameScreen(std::string layout, GameMode mode, SubGameMode subGameMode);

    /// Between OnInit and OnRelease.
    GameRef& Ref() const { return *_gameRef; }
    void SetWorldActive(bool active);

private:
    void BindHud(InGameHUD& hud);
    void StartGame();

    GameMode _gameMode;
    SubGameMode _subGameMode;
    std::unique_ptr<GameRef> _gameRef;
};

#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "game/flow/game_ref.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

class InGameHUDTutorial;

/// Turns the tutorial script's phases and steps into boards, highlighted tiles, a pointing hand, booster
/// states and texts, for as long as it lives.
class TutorialSteps : public engine::Object {
public:
    TutorialSteps(GameRef& game, ZoTutorialController& controller) : _game(game), _controller(controller) {}

    void Start();
    /// Null once the tutorial's screen is gone.
    ZoTutorialController* Controller() const { return _game ? _controller.Get() : nullptr; }
    InGameHUDTutorial& Hud() const;

private:
    void OnPhaseChange(const TutorialPhase& phase);
    void OnTutorialPair(const TutorialStep& entry, const TutorialMessage& message);
    void OnTutorialAction(std::string_view action, const TutorialMessage& message);
    void OnCompleteOne();
    void PrepareStep();
    void PointAt(const ZoBoardItemData& first, const ZoBoardItemData& second);
    ZoGameBoardUI& View() const { return *_game->BoardUI(); }

    engine::Handle<GameRef> _game;
    engine::Handle<ZoTutorialController> _controller;
    engine::Tween _hintInterval;
};

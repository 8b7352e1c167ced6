/*
 * Each OnShow runs the shared classic start first, then its mode's own step, and switches the
 * world on last. Block and Score refresh the HUD score, while Gem raises an event instead.
 */
#include "game/scene/mode_screens.h"

#include "core/events/event_dispatch.h"
#include "game/flow/game_ref.h"
#include "presentation/hud/in_game_hud.h"

void BlockGameScreen::OnShow() {
    ClassicGameScreen::OnShow();
    Ref().InGameHUD->UpdateScoreIngame(GameMode::Block);
    SetWorldActive(true);
}

void ScoreGameScreen::OnShow() {
    ClassicGameScreen::OnShow();
    Ref().InGameHUD->UpdateScoreIngame(GameMode::Score);
    SetWorldActive(true);
}

void GemGameScreen::OnShow() {
    ClassicGameScreen::OnShow();
    Kavrin::EventDispatch::RaiseEvent("StartGemMode");
    SetWorldActive(true);
}

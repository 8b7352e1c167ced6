/*
 * Sets up the view, then the rules, then asks for LoadGame; without a live game it returns before
 * any of this.
 */
#include "game/flow/states/fsm_init_game.h"

#include "core/log/game_log.h"
#include "presentation/board/zo_game_board_ui.h"

void FSMInitGame::OnBegin(IGameState* /*lastState*/) {
    GameLog::LogI("[GameState]  Initgame OnBegin");
    if (!HasGame()) return;
    View().Init(Hud(), Mode());
    Logic().Init(Mode(), Manager().CurrenSubGameMode);
    Manager().DoTransition(Zo_GameState::LoadGame);
}

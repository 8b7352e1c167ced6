/*
 * Ties one game to its world and HUD by handles and reaches the board view through the world.
 */
#include "game/flow/game_ref.h"

#include "game/scene/game_world.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/in_game_hud.h"

GameRef::GameRef(::GameWorld& world, ::InGameHUD& hud) : GameWorld(world), InGameHUD(hud) {}

engine::Handle<ZoGameBoardUI> GameRef::BoardUI() const {
    return GameWorld ? GameWorld->BoardUI() : nullptr;
}

#pragma once

#include "engine/base/object.h"
#include "game/board/zo_game_board_logic.h"
#include "game/flow/play_board_context.h"
#include "game/flow/zo_game_progress.h"

class GameWorld;
class InGameHUD;
class ZoGameBoardUI;

/// The parts of one game. The game screen that built it owns it; everyone else holds a Handle.
struct GameRef : engine::Object {
    GameRef(::GameWorld& world, ::InGameHUD& hud);
    GameRef(const GameRef&) = delete;
    GameRef& operator=(const GameRef&) = delete;

    /// The board view of the world; empty once that is gone.
    engine::Handle<ZoGameBoardUI> BoardUI() const;

    engine::Handle<::GameWorld> GameWorld;
    engine::Handle<::InGameHUD> InGameHUD;
    PlayBoardContext BoardSurroundings{*this};
    ZoGameBoardLogic BoardLogic{BoardSurroundings};
    ZoGameProgress GameProgress;
    /// The tutorial's boards never go into a save slot.
    bool IsTutorialGame = false;
};

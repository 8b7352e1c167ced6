/*
 * Binds the layout's "inGameHUD" entry to a handle; the getter dereferences it unchecked, so
 * binding must come first.
 */
#include "game/scene/classic_game_screen_object.h"

#include "engine/layout/binding.h"
#include "presentation/hud/in_game_hud.h"

REGISTER_COMPONENT(ClassicGameScreenObject);

InGameHUD& ClassicGameScreenObject::GetInGameHUD() const {
    return *_inGameHUD;
}

void ClassicGameScreenObject::Describe(engine::Fields& fields) {
    fields("inGameHUD", _inGameHUD);
}

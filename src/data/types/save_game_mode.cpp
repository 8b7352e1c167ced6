/*
 * Names a save slot's two texts for the visitor.
 */
#include "data/types/save_game_mode.h"

#include "data/store/record_fields.h"

void SaveGameMode::ListFields(RecordFields& field) {
    field("mode", mode);
    field("save", save);
}

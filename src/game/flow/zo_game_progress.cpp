/*
 * Multiplies a base score by the mode's stage multiplier; at multiplier 3 a removed line gives 10
 * * 3 = 30.
 */
#include "game/flow/zo_game_progress.h"

#include "game/flow/flow_shorthands.h"

int ZoGameProgress::OnCombinate(GameMode mode, Distance distance) const {
    return MIN_COMBINATE_SCORE * DistanceFactor(distance) * flow::Profile().GetStageMultiplier(mode);
}

int ZoGameProgress::OnLineRemove(GameMode mode) const {
    return MIN_REMOVE_LINE_SCORE * flow::Profile().GetStageMultiplier(mode);
}

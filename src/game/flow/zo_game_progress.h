#pragma once

#include "game/board/game_mode.h"
#include "game/board/pair_rule.h"

/// The score rule. Both scores grow with the mode's current stage.
class ZoGameProgress {
public:
    static constexpr int MIN_COMBINATE_SCORE = 1;
    static constexpr int MIN_REMOVE_LINE_SCORE = 10;

    int OnCombinate(GameMode mode, Distance distance) const;
    int OnLineRemove(GameMode mode) const;
};

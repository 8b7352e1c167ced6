#pragma once

#include "data/types/game_mode.h"

class RecordFields;

/// The toast for one period's best score, beaten in the classic game being played.
struct ScorePopup {
    ScoreType Type = ScoreType::Day;
    bool IsShown = false;

    void ListFields(RecordFields& field);
};

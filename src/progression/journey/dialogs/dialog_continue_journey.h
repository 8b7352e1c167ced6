#pragma once

#include "progression/common/saved_game_dialog.h"

/// Continue or restart the saved game of a journey or event level.
class DialogContinueJourney : public SavedGameDialog {
public:
    void SetLevelTitle(int level);
    void Init() override;

private:
    int _level = 0;
};

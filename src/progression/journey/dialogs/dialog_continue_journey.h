#pragma once

#include "data/types/game_mode.h"
#include "progression/common/saved_game_dialog.h"

/// Continue or restart the saved game of a journey or event level.
class DialogContinueJourney : public SavedGameDialog {
public:
    /// The saved game of that level of a journey or of the event.
    void Offer(GamePlay play, int level);
    /// Whose level it offers.
    GamePlay Continues() const { return _play; }
    void Init() override;

private:
    void SetLevelTitle(int level);

    GamePlay _play = GamePlay::None;
    int _level = 0;
};

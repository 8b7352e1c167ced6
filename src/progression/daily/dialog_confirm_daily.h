#pragma once

#include "engine/base/date_time.h"
#include "progression/common/saved_game_dialog.h"

/// Continue or restart the saved game of a day.
class DialogConfirmDaily : public SavedGameDialog {
public:
    void Setup(engine::DateTime date);
};

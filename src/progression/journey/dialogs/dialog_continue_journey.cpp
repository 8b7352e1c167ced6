#include "progression/journey/dialogs/dialog_continue_journey.h"

#include "engine/layout/binding.h"
#include "progression/common/term_text.h"

REGISTER_COMPONENT(DialogContinueJourney);

void DialogContinueJourney::SetLevelTitle(int level) {
    SetTitle(FormatTerm("TXT_CONTINUE_LEVEL", level));
}

/*
 * Builds its title from the offered level and keeps that level, so that a change of language can
 * rebuild the text without a new offer.
 */
#include "progression/journey/dialogs/dialog_continue_journey.h"

#include "engine/layout/binding.h"
#include "progression/common/term_text.h"
#include "screens/language/panel_change_language.h"

REGISTER_COMPONENT(DialogContinueJourney);

void DialogContinueJourney::Init() {
    SavedGameDialog::Init();
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] { SetLevelTitle(_level); });
}

void DialogContinueJourney::Offer(GamePlay play, int level) {
    _play = play;
    SetLevelTitle(level);
}

void DialogContinueJourney::SetLevelTitle(int level) {
    _level = level;
    SetTitle(FormatTerm("TXT_CONTINUE_LEVEL", level));
}

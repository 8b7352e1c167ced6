/*
 * Offers two ways out, both of which hide the dialog, but only the confirming one runs the
 * caller's action.
 */
#include "screens/offers/dialog_new_game_classic.h"

#include "core/audio/sound_manager.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"

REGISTER_COMPONENT(DialogNewGameClassic);

void DialogNewGameClassic::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_btnNewGame", _btnNewGame)("_buttonCancel", _buttonCancel);
}

void DialogNewGameClassic::OnCreate() {
    _btnNewGame->OnClick.Connect(*this, [this] {
        // The action is taken out of the member before it runs, so a second click finds null and
        // cannot start another game.
        if (const engine::Action confirmed = std::exchange(OnClickNewGame, nullptr)) confirmed();
        Hide(true);
    });
    _buttonCancel->OnClick.Connect(*this, [this] {
        SoundManager::Instance().PlaySoundClick();
        Hide(true);
    });
}

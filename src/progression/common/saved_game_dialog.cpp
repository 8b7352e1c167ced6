#include "progression/common/saved_game_dialog.h"

#include "core/audio/sound_manager.h"
#include "engine/layout/binding.h"

void SavedGameDialog::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_btnContinue", _btnContinue)("_btnRestart", _btnRestart)("_btnHide", _btnHide)("_title", _title);
}

void SavedGameDialog::Init() {
    BaseDialog::Init();
    _btnContinue->OnClick.Connect(*this, [this] { Choose(OnContinue); });
    _btnRestart->OnClick.Connect(*this, [this] { Choose(OnRestart); });
    _btnHide->OnClick.Connect(*this, [this] {
        SoundManager::Instance().PlaySoundClick(false);
        Hide(true);
    });
}

void SavedGameDialog::ResetEvent() {
    OnContinue.Clear();
    OnRestart.Clear();
}

void SavedGameDialog::Show(bool animation) {
    SoundManager::Instance().Play(SoundManager::SOUND_POPUP_SHOW);
    BaseDialog::Show(animation);
}

void SavedGameDialog::Choose(const engine::Signal<>& choice) {
    // A second tap on the dialog as it slides out must not start a second game.
    if (!IsShowed()) return;
    SoundManager::Instance().PlaySoundClick(true);
    choice();
    Hide(true);
}

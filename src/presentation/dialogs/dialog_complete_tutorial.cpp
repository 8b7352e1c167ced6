/*
 * Offers two answers at the end of the tutorial and runs the action stored for the one tapped.
 * Init wires the buttons to the stored members, so Setup may fill them later, and both buttons end
 * in Answer, which hides and destroys the dialog.
 */
#include "presentation/dialogs/dialog_complete_tutorial.h"

#include "core/audio/sound_manager.h"
#include "engine/layout/binding.h"
#include "engine/tween/clip_player.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

using namespace engine;

REGISTER_COMPONENT(DialogCompleteTutorial);

void DialogCompleteTutorial::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    fields("continueButton", _continueButton)("restartButton", _restartButton);
    fields("shine", _shine)("shineEffect", _shineEffect);
}

void DialogCompleteTutorial::Init() {
    BaseDialog::Init();
    _continueButton->OnClick.Connect(*this, [this] { Answer(_continueAction); });
    _restartButton->OnClick.Connect(*this, [this] { Answer(_restartAction); });
    _shine->SetAlpha(0);
}

void DialogCompleteTutorial::Setup(Action continueAction, Action restartAction) {
    _continueAction = std::move(continueAction);
    _restartAction = std::move(restartAction);
}

void DialogCompleteTutorial::Show(bool animation) {
    // The shine starts from the zero alpha set in Init and is full after 1.25 seconds; its clip is
    // already running by then.
    tween::Fade(*_shine, 1, 0.5f).SetDelay(0.75f);
    tween::Delay(*this, 0.25f, [this] { _shineEffect->Play("shine", true); });
    BaseDialog::Show(animation);
}

void DialogCompleteTutorial::Hide(bool animation) {
    tween::Fade(*_shine, 0, 0.2f);
    BaseDialog::Hide(animation);
    GetNode().Destroy();
}

void DialogCompleteTutorial::Answer(Action& action) {
    SoundManager::Instance().PlaySoundClick();
    // The member is emptied before the call, so a second tap finds nothing to run.
    if (const Action chosen = std::exchange(action, {})) chosen();
    Hide(false);
}

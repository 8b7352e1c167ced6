/*
 * Adds to the game HUD the parts a tutorial steers: step counter, message box, overlay and skip
 * button. The current step and the last message are stored as well as displayed, so they can be
 * read back. The step is stored at once, the message only when its text is swapped in mid-fade.
 */
#include "presentation/tutorial/in_game_hud_tutorial.h"

#include "core/audio/sound_manager.h"
#include "core/text/text_direction.h"
#include "data/config/remote_config.h"
#include "data/config/remote_defines.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/flow/game_manager.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/dialogs/dialog_common.h"
#include "screens/dialogs/dialog_manager.h"

using namespace engine;

namespace {

// What the counter starts with, until the script's first step corrects it.
constexpr int ASSUMED_STEPS = 5;
constexpr float TEXT_FADE_SECONDS = 0.25f;
constexpr float BOX_DELAY = 0.2f;
constexpr float BOX_FADE_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(InGameHUDTutorial);

void InGameHUDTutorial::Describe(Fields& fields) {
    // Binds the fields of the base HUD, which would otherwise be left out.
    InGameHUD::Describe(fields);
    fields("skipBtn", _skipBtn)("step", _step)("bgBack", _bgBack)("tutMessage", _tutMessage);
    fields("tutorialHeaderMsg", _tutorialHeaderMsg)("tutorialContentMsg", _tutorialContentMsg);
}

void InGameHUDTutorial::OnCreate() {
    SetVisibleBG(true);
    InGameHUD::OnCreate();
    _skipBtn->OnClick.Connect(*this, [this] { AskToSkip(); });
    SetStepInGame(1, ASSUMED_STEPS);
}

void InGameHUDTutorial::SetIsInGame() {
    // The skip button is hidden only when this is the first tutorial and the remote flag is true;
    // if either fails, it is on view.
    const bool compulsory =
        ZoTutorialController::IsFirstTutorial() && Sorbel::RemoteConfig::GetBool("SkipFirstTutorial");
    _skipBtn->GetNode().SetActive(!compulsory);
}

void InGameHUDTutorial::AskToSkip() {
    SoundManager::Instance().PlaySoundClick();
    const Handle dialog = DialogManager::Instance().GetDialog<DialogCommon>(DialogType::Common);
    const auto skip = [] {
        // The tutorial may have ended while the dialog was open, in which case the tap does
        // nothing.
        if (!ZoTutorialController::IsTutorialPlaying()) return;
        SoundManager::Instance().PlaySoundClick();
        GameManager::Ins().SkipTutorial();
    };
    const auto stay = [dialog] {
        SoundManager::Instance().PlaySoundClick();
        dialog->Hide(true);
    };
    dialog->Setup(Translate("TXT_TUTORIAL_SKIP"), Translate("TXT_TUTORIAL_SKIP_DESC"), skip, stay,
                  Translate("TXT_SKIP"), Translate("TXT_CONTINUE"));
    dialog->Show(true);
}

void InGameHUDTutorial::SetStepInGame(int current, int total) {
    _currentStep = current;
    _step->SetText(Format("{0}: {1}/{2}", Translate("TXT_STEP"), current, total));
}

void InGameHUDTutorial::SetTutorialMessage(const TutorialMessage& message) {
    AlignForLanguage(*_tutorialContentMsg);
    if (message.header.empty() || message.msg.empty()) return;
    // The message is copied into the callback, since the caller's reference may be gone when it
    // runs a quarter of a second later.
    const auto change = [this, message] {
        _tutorialHeaderMsg->SetTerm(message.header);
        _tutorialContentMsg->SetTerm(message.msg);
        _lastMessage = message;
    };
    // A change cut off before its midpoint never reaches the labels or _lastMessage; the newer
    // message simply takes its place.
    _messageChange.Kill();
    _messageChange = Sequence(*this)
                         .Append(tween::Fade(*_tutorialContentMsg, 0, TEXT_FADE_SECONDS))
                         .AppendCallback(change)
                         .Append(tween::Fade(*_tutorialContentMsg, 1, TEXT_FADE_SECONDS));
}

void InGameHUDTutorial::SetVisibleTutDialog(bool visible) {
    _tutMessage->GetNode().SetActive(visible);
    if (!visible) return;
    // The box is active but invisible through the 0.2 second delay and fully shown after 0.7.
    // Hiding it, by contrast, is immediate.
    _tutMessage->SetAlpha(0);
    tween::Fade(*_tutMessage, 1, BOX_FADE_SECONDS).SetDelay(BOX_DELAY);
}

void InGameHUDTutorial::SetVisibleBG(bool visible) {
    _bgBack->SetActive(visible);
}

void InGameHUDTutorial::DisableSkipButton() {
    // The button stays on view without taking taps, and nothing in this class enables it again.
    _skipBtn->SetInteractable(false);
}

/*
 * Handles what happens around the play of a stage: skipping, camera size, tap filtering, sounds
 * and the pointing hand. A press on Skip goes through CanSkip to a dialog, and the dialog's first
 * callback ends in ReportSkip, so a derived stage decides both whether skipping is possible and
 * what it does. TakesTap is the gate for taps on number blocks.
 */
#include "playable/tutorial/playable_game.h"

#include "core/utils/game_object_ext.h"
#include "data/config/remote_config.h"
#include "data/config/remote_defines.h"
#include "engine/draw/camera.h"
#include "engine/layout/binding.h"
#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "playable/common/number_block.h"
#include "playable/common/tutorial_hand.h"
#include "playable/tutorial/helpers/screen_utils.h"
#include "playable/tutorial/playable_controller.h"
#include "playable/tutorial/sound_tutorial_manager.h"
#include "screens/dialogs/dialog_common.h"

namespace PlayableAds::Tutorial {
namespace {

constexpr float RATIO_9_16 = 0.5625f;
constexpr float WORLD_HALF_WIDTH = 1920.f / 275;

}  // namespace

void PlayableGame::Describe(engine::Fields& fields) {
    fields("gameCamera", gameCamera)("_rootView", _rootView)("_tutorialHand", _tutorialHand);
    fields("_soundTutorialManager", _soundTutorialManager);
}

void PlayableGame::BindSkipButton(const engine::Handle<engine::Button>& button) {
    const bool hidden = Sorbel::RemoteConfig::GetBool(Kavrin::RemoteDefines::SKIP_FIRST_TUTORIAL);
    if (!button) return;
    GameObjectExt::SetVisible(button, !hidden);
    // CanSkip is asked at the press, not at binding, so its answer may change while the stage
    // runs.
    button->OnClick.Connect(*this, [this] {
        if (CanSkip()) AskToSkip();
    });
}

void PlayableGame::AskToSkip() {
    using engine::Translate;
    PlaySound(SoundTutorialManager::SOUND_BUTTON_CLICK);
    DialogCommon& dialog = PlayableController::instance().GetDialogComment();
    const auto skip = engine::Guarded(*this, [this] {
        PlaySound(SoundTutorialManager::SOUND_BUTTON_CLICK);
        ReportSkip();
    });
    const auto goOn = engine::Guarded(*this, [this, &dialog] {
        PlaySound(SoundTutorialManager::SOUND_BUTTON_CLICK);
        dialog.Hide(true);
    });
    dialog.Setup(Translate("TXT_TUTORIAL_SKIP"), Translate("TXT_TUTORIAL_SKIP_DESC"), skip, goOn,
                 Translate("TXT_SKIP"), Translate("TXT_CONTINUE"));
    dialog.Show(true);
}

void PlayableGame::FitCamera() const {
    const float ratio = ScreenUtils::GetRatio();
    if (ratio >= RATIO_9_16 || ScreenUtils::IsTabletRatio()) return;
    // Half the width over the ratio gives half the height. With 1920 / 275, about 6.98, a ratio of
    // 0.5 gives a size of about 13.96.
    gameCamera->SetOrthographicSize(WORLD_HALF_WIDTH / ratio);
}

bool PlayableGame::TakesTap(const NumberBlock& block) const {
    // The dialog counts too, or a tap made while it is open could advance the tutorial behind it.
    return block.IsEnable && _isGameEnable && !PlayableController::instance().IsShowingDialogCommon();
}

void PlayableGame::PlaySound(std::string_view name) const {
    _soundTutorialManager->Play(name);
}

void PlayableGame::DismissHand() {
    // The flag is cleared as it is read, so calling this on later taps does nothing.
    if (std::exchange(_isInTutorial, false)) _tutorialHand->HideTutorialHand();
}

}  // namespace PlayableAds::Tutorial

/*
 * Shows a finished journey's title and picture, and reports the player's choice through signals.
 * Both buttons end in Hide, so what has to follow in either case belongs to OnHide, and only what
 * is particular to continuing belongs to OnClickContinue.
 */
#include "progression/journey/dialogs/dialog_journey_completed.h"

#include "core/audio/sound_manager.h"
#include "data/content/journey_level_data.h"
#include "engine/layout/binding.h"
#include "progression/common/one_shot.h"

REGISTER_COMPONENT(DialogJourneyCompleted);

void DialogJourneyCompleted::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_closeButton", _closeButton)("_continueButton", _continueButton);
    fields("_journeyPicture", _journeyPicture)("_journeyTitleText", _journeyTitleText);
}

void DialogJourneyCompleted::Init() {
    BaseDialog::Init();
    RegisterEvent();
}

void DialogJourneyCompleted::RegisterEvent() {
    _closeButton->OnClick.Connect(*this, [this] {
        SoundManager::Instance().Play(SoundManager::SOUND_BUTTON_CLICK);
        Hide(true);
    });
    _continueButton->OnClick.Connect(*this, [this] {
        // Has to come before Hide, which clears these actions.
        RunOnce(OnClickContinue);
        SoundManager::Instance().PlaySoundPlay(true);
        Hide(true);
    });
}

void DialogJourneyCompleted::ManualSetup(const JourneyLevelData& journey) {
    _journeyTitleText->SetText(journey.GetTitle(false));
    _journeyPicture->SetPicture(journey.journeyAsset.unlockingThemeImage);
}

void DialogJourneyCompleted::Hide(bool animation) {
    BaseDialog::Hide(animation);
    // After a close by other means the continue actions are still waiting; dropped here, they
    // cannot run at a later showing.
    OnClickContinue.Clear();
    RunOnce(OnHide);
}

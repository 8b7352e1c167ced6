/*
 * Tells the player that an event is over and moves its end forward in one of two ways. Closing
 * finishes the ending at once. Continuing opens the awards first, with touch disabled, and
 * finishes three seconds later. Both ways go through FinishEnding, which marks the event as ended,
 * checks for the journey's unlock dialog and refreshes the home cards.
 */
#include "progression/events/dialog_event_completed.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "data/content/special_event_data.h"
#include "engine/layout/binding.h"
#include "progression/common/home_access.h"
#include "progression/common/one_shot.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_scopes.h"
#include "progression/journey/journey_top_holder_controller.h"

REGISTER_COMPONENT(DialogEventCompleted);

namespace {

using State = SpecialEventManager::StateEndEvent;

constexpr float AWARDS_SECONDS = 3;

void FinishEnding() {
    if (SpecialEventManager* events = SpecialEventManager::Ins()) {
        // The state changes first, so the check for the unlock dialog already finds the event
        // ended.
        events->SetEventState(State::Ended);
        events->CheckCallShowDialogUnlockJourney();
    }
    HomeAccess::RefreshCards();
}

}  // namespace

void DialogEventCompleted::Describe(engine::Fields& fields) {
    DialogJourneyCompleted::Describe(fields);
    fields("_popupBg", _popupBg)("_textTitle", _textTitle);
}

void DialogEventCompleted::SetupEvent(const SpecialEventData& content) {
    // The content must have its level data here, as value() offers no fallback.
    ManualSetup(content.JourneyLevelData.value());
    _textTitle->SetColor(content.TitleMaterial.color);
    _popupBg->SetPicture(content.PopupBackground);
}

void DialogEventCompleted::ManualSetup(const JourneyLevelData& levels) {
    _journeyTitleText->SetText(levels.GetTitle(true));
    _journeyPicture->SetPicture(levels.journeyAsset.unlockingThemeImage);
}

void DialogEventCompleted::RegisterEvent() {
    _closeButton->OnClick.Connect(*this, [this] {
        SoundManager::Instance().Play(SoundManager::SOUND_BUTTON_CLICK);
        Hide(true);
        FinishEnding();
    });
    _continueButton->OnClick.Connect(*this, [this] {
        RunOnce(OnClickContinue);
        SoundManager::Instance().PlaySoundPlay(true);
        // Hiding comes before GoToAwards, because Hide itself looks at the current tab and
        // GoToAwards then changes it.
        Hide(true);
        GoToAwards();
    });
}

void DialogEventCompleted::Hide(bool animation) {
    // A change of footer tab parks the awards without turning the page.
    const JourneyController* controller = JourneyController::Ins();
    if (controller && controller->topHolderController->GetCurTab() == TabJourney::Reward) {
        controller->topHolderController->ForceShowTabAward();
    }
    DialogJourneyCompleted::Hide(animation);
}

void DialogEventCompleted::GoToAwards() {
    JourneyController* controller = JourneyController::Ins();
    if (!controller) return;
    // This state holds until FinishEnding replaces it with Ended after the delay.
    SpecialEventManager::Ins()->SetEventState(State::MovingToAward);
    controller->DisableTouch();
    HomeAccess::OpenJourneyTab();
    Kavrin::EventDispatch::RaiseEvent(JourneyScopes::OPEN_AWARDS);
    // The delay belongs to the controller and captures nothing of the dialog, which is already
    // hiding. It must give back the touch that was disabled above.
    engine::tween::Delay(*controller, AWARDS_SECONDS, [controller] {
        controller->EnableTouch();
        FinishEnding();
    });
}

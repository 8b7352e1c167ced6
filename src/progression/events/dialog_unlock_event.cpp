/*
 * Dresses the journey's unlock dialog for a special event, with its colour, backdrop and remaining
 * time. Each button runs the caller's matching callback once and then hides the dialog. Hiding
 * clears both callbacks, so they have to be set again for each showing.
 */
#include "progression/events/dialog_unlock_event.h"

#include "core/audio/sound_manager.h"
#include "data/content/special_event_data.h"
#include "data/records/special_event_profiler.h"
#include "engine/layout/binding.h"
#include "progression/common/one_shot.h"
#include "progression/common/term_text.h"

REGISTER_COMPONENT(DialogUnlockEvent);

void DialogUnlockEvent::Describe(engine::Fields& fields) {
    DialogUnlockJourney::Describe(fields);
    fields("_popupBg", _popupBg);
}

void DialogUnlockEvent::SetupEvent(const SpecialEventData& content, engine::TimeSpan timeLeft,
                                   bool isRemindDialog) {
    Present(content.JourneyLevelData.value(), true, isRemindDialog);
    for (const auto& heading : _titlesPopup) heading->SetColor(content.TitleMaterial.color);
    _popupBg->SetPicture(content.PopupBackground);
    _timeRemain->SetText(DaysAndHoursText(timeLeft.Days(), timeLeft.Hours()));
}

void DialogUnlockEvent::ResetRemind() {
    Kavrin::SpecialEventProfiler::Ins().ResetTimeRemindEventUnlock();
}

void DialogUnlockEvent::RegisterEvent() {
    _exitButton->OnClick.Connect(*this, [this] {
        SoundManager::Instance().Play(SoundManager::SOUND_BUTTON_CLICK);
        // This runs before Hide, which clears the signal; the other way round, the caller would
        // never hear of the click.
        RunOnce(OnClickCloseEvent);
        Hide(true);
    });
    _playButton->OnClick.Connect(*this, [this] {
        // Disabled first, so that a second press during the hiding cannot answer again.
        _playButton->SetInteractable(false);
        SoundManager::Instance().PlaySoundPlay(true);
        RunOnce(OnClickPlayEvent);
        Hide(true);
    });
}

void DialogUnlockEvent::Hide(bool animation) {
    // Withdraw comes through here too, so a dialog taken away unanswered drops its callbacks
    // without running them.
    OnClickPlayEvent = {};
    OnClickCloseEvent.Clear();
    DialogUnlockJourney::Hide(animation);
}

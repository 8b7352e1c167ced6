/*
 * Fills in the offer of a journey and turns the two buttons into signals, tracking events and tab
 * changes. ManualSetup comes before showing, since it also stores the tracking title and the map
 * flag that the buttons use later. Either button clears unlockJourneyShowed; close then hides the
 * dialog, while play leaves it up for its listeners to hide. Each hiding also gives an event's end
 * dialog its chance and refreshes the home cards.
 */
#include "progression/journey/dialogs/dialog_unlock_journey.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "data/content/journey.h"
#include "data/records/journey_profile_data.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "progression/common/home_access.h"
#include "progression/common/one_shot.h"
#include "progression/common/term_text.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_scopes.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "screens/tabs/tab_defines.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

using Kavrin::EventDispatch;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(DialogUnlockJourney);

void DialogUnlockJourney::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("exitButton", _exitButton)("playButton", _playButton)("journeyPicture", _journeyPicture);
    fields("journeyTitleText", _journeyTitleText)("journeyBodyText", _journeyBodyText);
    fields("timeRemain", _timeRemain)("_titlesPopup", _titlesPopup);
}

void DialogUnlockJourney::Init() {
    InitData();
    RegisterEvent();
    BaseDialog::Init();
}

// Initial texts only: ManualSetup replaces all of them.
void DialogUnlockJourney::InitData() {
    if (UserProfileData::Ins().currentJourneyEvent == 0) {
        _journeyTitleText->SetText("The Journey Begins!");
        _journeyBodyText->SetText("Start your very first adventure!");
    }
    _timeRemain->SetText(ConvertTimeToText(1.5f));
}

void DialogUnlockJourney::RegisterEvent() {
    _exitButton->OnClick.Connect(*this, [this] { Dismiss(); });
    _playButton->OnClick.Connect(*this, [this] { Join(); });
}

// Splits a fraction of a day into hours: 1.5 days become 1 day and 12 hours.
std::string DialogUnlockJourney::ConvertTimeToText(float days) {
    const auto span = engine::TimeSpan::FromDays(days);
    return DaysAndHoursText(span.Days(), span.Hours());
}

void DialogUnlockJourney::Present(const JourneyLevelData& strip, bool specialEvent, bool isRemindDialog) {
    // Join switches the button off, and the same dialog may be offered again.
    _playButton->SetInteractable(true);
    _journeyTitleText->SetText(strip.GetTitle(specialEvent));
    const std::string body = isRemindDialog ? "TXT_JOURNEY_REMIND_DESC" : strip.description;
    // An empty description is no term to look up, so it is shown as it is.
    _journeyBodyText->SetText(body.empty() ? body : engine::Translate(body));
    // Exactly one heading is active: the first for an announcement, the second for a reminder.
    _titlesPopup[0]->GetNode().SetActive(!isRemindDialog);
    _titlesPopup[1]->GetNode().SetActive(isRemindDialog);
    _journeyPicture->SetPicture(strip.journeyAsset.unlockingThemeImage);
}

void DialogUnlockJourney::ManualSetup(const JourneyLevelData& journey, bool isUnlimitedTime,
                                      int journeyCollectionIdx, bool isRemindDialog, bool isForceOpenTabMap) {
    _isForceOpenTabMap = isForceOpenTabMap;
    Present(journey, false, isRemindDialog);

    // Has to be set before the call to Track, which sends nothing when the title is empty.
    _titleForTracking = journey.GetTitleForTracking();
    Track(TrackingDefines::JOURNEY_SHOW);
    if (!_titleForTracking.empty()) {
        Sorbel::AdsManager::TrackInitiatedCheckoutFB(TrackingDefines::JOURNEY_SHOW);
    }

    const Journey::Duration duration = Journey::Ins().GetDuration(journeyCollectionIdx);
    // A duration of zero counts as unlimited, and this is tested before the reminder, so a journey
    // without a limit never shows a remaining time. Otherwise a reminder shows the time left and
    // an announcement the whole duration.
    if (isUnlimitedTime || duration == Journey::Duration{}) {
        _timeRemain->SetText(engine::Translate("TXT_TIME_UNLIMITED"));
    } else if (isRemindDialog) {
        const engine::TimeSpan left = UserProfileData::Ins().GetTimeJourneyRemain();
        _timeRemain->SetText(DaysAndHoursText(left.Days(), left.Hours()));
    } else {
        _timeRemain->SetText(DaysAndHoursText(duration.days, duration.hours));
    }
}

void DialogUnlockJourney::Track(std::string_view event) const {
    if (_titleForTracking.empty()) return;
    FirebaseAnalyticsController::LogEventParams(event, {{"name", _titleForTracking}});
}

void DialogUnlockJourney::Show(bool animation) {
    BaseDialog::Show(animation);
    ResetRemind();
}

void DialogUnlockJourney::ResetRemind() {
    Kavrin::JourneyProfileData::Ins().ResetTimeRemindJourneyUnlock();
}

void DialogUnlockJourney::Hide(bool animation) {
    BaseDialog::Hide(animation);
    // Button actions that did not run must not reach the next showing. They are cleared before
    // OnHide runs, so whatever OnHide connects for a new showing is kept.
    OnClickPlay.Clear();
    OnClickClose.Clear();
    RunOnce(OnHide);
    if (SpecialEventManager* events = SpecialEventManager::Ins()) events->CheckShowDialogEndEvent();
    HomeAccess::RefreshCards();
}

void DialogUnlockJourney::Withdraw() {
    UserProfileData::Ins().unlockJourneyShowed = false;
    Hide(true);
}

void DialogUnlockJourney::Dismiss() {
    SoundManager::Instance().Play(SoundManager::SOUND_BUTTON_CLICK);
    UserProfileData::Ins().unlockJourneyShowed = false;
    // Before Hide, which would clear these actions unrun.
    RunOnce(OnClickClose);
    Track(TrackingDefines::JOURNEY_CLOSE_POPUP);
    Hide(true);
}

void DialogUnlockJourney::Join() {
    // The dialog stays up after play, so without this a second tap would join again.
    _playButton->SetInteractable(false);
    SoundManager::Instance().PlaySoundPlay(true);
    UserProfileData::Ins().unlockJourneyShowed = false;
    // From another tab the journey is set up first and its tab opened after. On the Journey tab
    // itself, the map page is opened only if the setup asked for it and another page is showing.
    if (!HomeAccess::IsCurrentTab(TabDefines::TabJourney)) {
        EventDispatch::RaiseEvent(JourneyScopes::SETUP_JOURNEY);
        HomeAccess::OpenJourneyTab();
    } else if (_isForceOpenTabMap && !JourneyController::Ins()->topHolderController->IsOnMapPage()) {
        EventDispatch::RaiseEvent(JourneyScopes::OPEN_MAP);
    }
    Track(TrackingDefines::JOURNEY_JOIN_POPUP);
    RunOnce(OnClickPlay);
}

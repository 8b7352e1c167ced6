/*
 * Weighs the configured event against the player's record afresh at each question; the object
 * itself keeps little more than the entry's lock state, the stage of the ending and two waiting
 * actions. CheckEvent is the hub: it fills the page through ShowPage and opens or locks the tab's
 * entry, and both starting and stopping an event finish with it, after the record has changed. An
 * event that is over goes from CheckEndEvent to its completed dialog and on to StopEvent. Steps
 * that must not interrupt that dialog are queued by AfterEndDialog and released by
 * CheckCallShowDialogUnlockJourney.
 */
#include "progression/events/special_event_manager.h"

#include "core/log/game_log.h"
#include "data/config/remote_config.h"
#include "data/config/remote_defines.h"
#include "data/config/special_event.h"
#include "data/content/game_defines_data.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "game/flow/global_variables.h"
#include "progression/common/end_dialogs.h"
#include "progression/common/home_access.h"
#include "progression/common/instance.h"
#include "progression/common/one_shot.h"
#include "progression/events/dialog_event_completed.h"
#include "progression/events/dialog_unlock_event.h"
#include "progression/events/event_scroll_view.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "screens/dialogs/dialog_manager.h"

using Kavrin::JourneyProfileData;
using Kavrin::SpecialEventProfiler;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(SpecialEventManager);

namespace {

/// Content without levels is as good as none.
const SpecialEventData* ContentOf(std::string_view eventId) {
    const SpecialEventData* content = Kavrin::GameDefinesData::Ins().GetSpecialEventData(eventId);
    // Callers read JourneyLevelData straight from a non-null result, so this test has to stay in
    // the one place where content is looked up.
    return content && content->JourneyLevelData ? content : nullptr;
}

/// An id runs only once on a device.
bool CanRemoteEventStart() {
    const SpecialEventData* content = SpecialEventManager::GetRemoteContent();
    // Any badge entry under the id counts as an earlier run, so new dates alone do not let the
    // same id start again.
    return content && !SpecialEventProfiler::Ins().GetBadgeEvent(content->EventID);
}

/// The dates under which the started event was last seen open in this run. Before that start again, the
/// clock has been set back; other dates, as a start of the game may find them, are another run of the id.
struct SeenOpen {
    std::string eventId;
    std::string startDate;
    std::string endDate;
    bool operator==(const SeenOpen&) const = default;
};

DialogUnlockEvent* ShowUnlockDialog(const SpecialEventData& content, bool isRemindDialog) {
    auto* dialog =
        dynamic_cast<DialogUnlockEvent*>(DialogManager::Instance().ShowDialog(DialogType::UnlockEvent));
    // The cast gives null when no dialog came up and also when it is of another type, so callers
    // have to test the result.
    if (dialog) {
        dialog->SetupEvent(content, SpecialEventManager::GetSpecialEvent().GetTimeRemain(), isRemindDialog);
    }
    return dialog;
}

}  // namespace

SpecialEventManager* SpecialEventManager::Ins() {
    return LiveInstance<SpecialEventManager>().Get();
}

void SpecialEventManager::Describe(engine::Fields& fields) {
    fields("_eventScrollView", _eventScrollView)("_topHolder", _topHolder);
}

Kavrin::SpecialEvent& SpecialEventManager::GetSpecialEvent() {
    auto& remote = Sorbel::RemoteConfig::GetValue<Kavrin::SpecialEvent>(Kavrin::RemoteDefines::SPECIAL_EVENT);
    // The date tests of this class all get the value from here, so CheckDate has run before any
    // date is compared.
    remote.CheckDate();
    return remote;
}

const SpecialEventData* SpecialEventManager::GetRemoteContent() {
    return ContentOf(GetSpecialEvent().EventID);
}

bool SpecialEventManager::IsInDateEvent() {
    const Kavrin::SpecialEvent& remote = GetSpecialEvent();
    return !remote.IsForceDisable() && remote.IsInDateEvent();
}

std::optional<engine::TimeSpan> SpecialEventManager::IsInComingSoon() {
    const Kavrin::SpecialEvent& remote = GetSpecialEvent();
    engine::TimeSpan timeLeft;
    if (remote.IsForceDisable() || !remote.IsInDateComingSoonEvent(timeLeft)) return std::nullopt;
    return timeLeft;
}

bool SpecialEventManager::IsStartedEventToCome() {
    const Kavrin::SpecialEvent& remote = GetSpecialEvent();
    // Two empty ids would match each other, hence the separate test for an empty one.
    if (remote.EventID != SpecialEventProfiler::Ins().CurEventPlaying || remote.EventID.empty()) return false;
    const SeenOpen dates{remote.EventID, remote.StartDate, remote.EndDate};
    auto& seen = engine::Global<SeenOpen>();
    // Asking also records, so this has to be called while the event is open for a later setback to
    // be recognised. For an event from day 10 to day 20, a call on day 12 stores the dates; with
    // the clock put back to day 8 they still match and the answer is true. Had the game been
    // restarted on day 8, nothing would be stored and the answer would be false.
    if (remote.IsInDateEvent()) seen = dates;
    return remote.IsBeforeStart() && seen == dates;
}

/// A clock set back before its start does not close it: it waits for its start again.
bool SpecialEventManager::IsStartedEventOver() {
    const auto& record = SpecialEventProfiler::Ins();
    if (!record.IsPlayingSpecialEvent()) return false;
    const Kavrin::SpecialEvent& remote = SpecialEventManager::GetSpecialEvent();
    // An empty remote id names no successor, so it does not end the started event.
    const bool replaced = !remote.EventID.empty() && remote.EventID != record.CurEventPlaying;
    // Running out of time ends only an event with levels left to play; one played to the end is
    // closed here only by a successor. While the event is open the chain stops before
    // IsStartedEventToCome, so the dates seen are stored by ShowPage and CheckUpdateGadsAds, not
    // by this call.
    const bool outOfTime = remote.IsEventValid() && !remote.IsInDateEvent() && !record.IsPlayedAllLevel() &&
                           !SpecialEventManager::IsStartedEventToCome();
    return replaced || outOfTime;
}

bool SpecialEventManager::IsShowingDialogJourney() {
    constexpr DialogType DIALOGS[] = {DialogType::UnlockJourney, DialogType::JourneyCompleted,
                                      DialogType::EventCompleted, DialogType::DailyTutorial};
    // The flag counts by itself: while a journey badge is being collected the answer is true even
    // with none of the four dialogs up.
    return GlobalVariables::Instance().IsCollectJourneyBadge ||
           std::ranges::any_of(
               DIALOGS, [](DialogType type) { return DialogManager::Instance().IsShowingDialog(type); });
}

EventScrollView& SpecialEventManager::GetEventScrollView() const {
    return *_eventScrollView;
}

bool SpecialEventManager::ShowPage() {
    auto& record = SpecialEventProfiler::Ins();
    // Once all levels are played the strip stays only for as long as the event's last badge is
    // being collected.
    const bool hasStrip = record.IsPlayingSpecialEvent() && !IsStartedEventToCome() &&
                          (!record.IsPlayedAllLevel() || GlobalVariables::Instance().IsCollectEventBadge);
    // The content is looked up by the recorded id, not the remote one, so the strip shows what the
    // player started even if the configuration names another event by now.
    if (const SpecialEventData* started = hasStrip ? ContentOf(record.CurEventPlaying) : nullptr) {
        const int levels = started->JourneyLevelData->LevelCount();
        // The record follows the content's level count and is saved only on a change: with 20
        // stored and 24 in the content, 24 is written and saved once, and the next call finds them
        // equal.
        if (std::exchange(record.NumLevel, levels) != levels) record.Save();
        _eventScrollView->LoadLevels(*started);
        return true;
    }
    const auto timeLeft = IsInComingSoon();
    // CanRemoteEventStart refuses an id that has run before; the second test lets the started
    // event through to its gate when the clock was set back.
    if (!timeLeft || !(CanRemoteEventStart() || IsStartedEventToCome())) return false;
    _eventScrollView->SetComingSoonEvent(*GetRemoteContent(), *timeLeft);
    return true;
}

void SpecialEventManager::CheckEvent(bool isJustFromTutorial) {
    GameLog::LogI("[flow] check event");
    const auto& record = SpecialEventProfiler::Ins();
    const bool offersStart =
        !record.IsPlayedAllLevel() || isJustFromTutorial || record.IsFirstTimePlayJourney();
    // ShowPage stands first because it must run at each call to fill the page. It returns false
    // for an event that is open but not yet started, and for that case the rest of the test can
    // still open the entry.
    const bool open = ShowPage() || (offersStart && IsInDateEvent() && CanRemoteEventStart());
    _specialEventStateE = open ? SpecialEventStateE::Unlock : SpecialEventStateE::Locked;
    _topHolder->SetEventEntry(open);
}

void SpecialEventManager::CheckUnlockJourney() {
    // An entry that is already open is left alone, so repeated calls do not load the strip again.
    const bool locked = _specialEventStateE == SpecialEventStateE::Locked;
    if (locked && UserProfileData::Ins().IsJourneyUnlocked()) CheckEvent(false);
}

bool SpecialEventManager::IsStartDue() {
    // These are the conditions under which CheckStartEvent reaches its announcement, asked without
    // showing or starting anything; the two have to change together.
    return !UserProfileData::Ins().IsUnlockJourneyFirstTime() && IsInDateEvent() &&
           !SpecialEventProfiler::Ins().IsPlayingSpecialEvent() && CanRemoteEventStart();
}

void SpecialEventManager::CheckStartEvent() {
    if (UserProfileData::Ins().IsUnlockJourneyFirstTime() || !IsInDateEvent()) return;
    auto& record = SpecialEventProfiler::Ins();
    if (record.IsPlayingSpecialEvent()) {
        CheckShowDialogRemindUnlockEvent();
        return;
    }
    if (!CanRemoteEventStart()) return;

    // CanRemoteEventStart has just found this content, so the pointer is not null.
    const SpecialEventData& content = *GetRemoteContent();
    // The dialog decides only about the button's action: the event starts below even if none came
    // up.
    if (DialogUnlockEvent* dialog = ShowUnlockDialog(content, false)) {
        dialog->OnClickPlayEvent = HomeAccess::OpenEventPage;
    }
    // The start is recorded before CheckEvent, which reads the record to choose between the strip
    // and the gate.
    record.CheckStartEvent(content.EventID, content.JourneyLevelData->LevelCount(),
                           content.JourneyLevelData->GetListBadgePosition());
    GlobalVariables::Instance().LastScrollLevelEventIndex = -1;
    CheckEvent(false);
}

bool SpecialEventManager::CheckShowDialogRemindUnlockEvent() {
    const auto& record = SpecialEventProfiler::Ins();
    if (!record.IsTimeRemindToShowRemind() || !record.IsEventAvailable() || !IsInDateEvent()) return false;
    const SpecialEventData* content = GetRemoteContent();
    // ShowUnlockDialog takes the remaining time from the configured event, so a reminder makes
    // sense only while that is also the one being played.
    if (!content || content->EventID != record.CurEventPlaying) return false;
    DialogUnlockEvent* dialog = ShowUnlockDialog(*content, true);
    if (!dialog) return false;

    dialog->OnClickPlayEvent = [] {
        JourneyProfileData::Ins().ResetTimeRemindJourneyUnlock();
        HomeAccess::OpenEventPage();
    };
    // Closing hands over to the journeys' own reminder if that is due, so the two follow each
    // other instead of stacking.
    dialog->OnClickCloseEvent.Reconnect(*this, [] {
        const auto& journeys = JourneyProfileData::Ins();
        if (journeys.IsNeedRemindShowUnlockJourney && journeys.IsTimeRemindToShowUnlockJourney()) {
            JourneyController::Ins()->ShowDialogRemindUnlockJourney();
        }
    });
    return true;
}

bool SpecialEventManager::CheckEndEvent(bool withDialog, const engine::Action& onEnd) {
    const GlobalVariables& playing = GlobalVariables::Instance();
    // A badge still being collected puts the end off; false tells the caller that nothing was
    // stopped and that onEnd has not run.
    if (!IsStartedEventOver() || playing.IsCollectEventBadge || playing.IsCollectJourneyBadge) return false;
    // The event stays on until its dialog can tell that it is over; each caller's next trigger tries again.
    if (withDialog && !EndDialogs::ClearTheWay(EndDialogs::Ended::Event)) return false;
    // The dialog needs the id that the record holds, so it comes before StopEvent. The action
    // comes last and finds the page and the entry already refreshed.
    if (withDialog) ShowDialogEventCompleted(SpecialEventProfiler::Ins().CurEventPlaying);
    StopEvent();
    if (onEnd) onEnd();
    return true;
}

void SpecialEventManager::ShowDialogEventCompleted(std::string_view eventId) {
    const SpecialEventData* content = ContentOf(eventId);
    BaseDialog* shown = content ? DialogManager::Instance().ShowDialog(DialogType::EventCompleted) : nullptr;
    if (auto* dialog = dynamic_cast<DialogEventCompleted*>(shown)) {
        // From here on AfterEndDialog queues its steps instead of running them.
        SetEventState(StateEndEvent::Ending);
        dialog->SetupEvent(*content);
    } else {
        // Without a dialog there is no closing to wait for, so the queued step runs now and is not
        // left stranded.
        CheckCallShowDialogUnlockJourney();
    }
}

void SpecialEventManager::CheckInvalidEvent() {
    if (SpecialEventProfiler::Ins().IsPlayingSpecialEvent() && !GetSpecialEvent().IsEventValid()) StopEvent();
}

void SpecialEventManager::StopEvent() {
    // The record goes first, or CheckEvent would still find the event playing and load its strip
    // again.
    SpecialEventProfiler::Ins().StopEvent();
    CheckEvent(false);
}

void SpecialEventManager::CheckUpdateGadsAds() {
    const auto& record = SpecialEventProfiler::Ins();
    const bool hasStrip = record.IsEventAvailable() && !IsStartedEventToCome();
    if (hasStrip || GlobalVariables::Instance().IsCollectEventBadge) {
        _eventScrollView->CheckUpdateGadsAds();
    } else {
        // Without a strip the page is filled anew, which also renews the time left on a gate. The
        // answer is dropped, so the tab's entry stays as it was.
        ShowPage();
    }
}

void SpecialEventManager::AfterEndDialog(engine::Action step) {
    if (!IsEndingEvent()) {
        step();
        return;
    }
    // Each new step wraps the ones before it, which keeps the order of the calls: after A, B and C
    // the action runs A, then B, then C. The first one wraps an empty action, hence the test
    // inside.
    OnShowDialogUnlockJourney = [waiting = std::move(OnShowDialogUnlockJourney), step = std::move(step)] {
        if (waiting) waiting();
        step();
    };
}

void SpecialEventManager::CheckCallShowDialogUnlockJourney() {
    RunOnce(OnShowDialogUnlockJourney);
}

void SpecialEventManager::CheckShowDialogEndEvent() {
    RunOnce(OnCheckShowDialogEndEvent);
}

/*
 * Settles the saved journey state when the home screen is built, draws the map for it, takes up
 * what was left unfinished, and later moves the player from one journey to the next.
 * UserProfileData is the shared record: JourneyState changes it, and the map, the timer and the
 * dialogs are then made to follow. Reconcile has to run before Setup, since it decides whether a
 * journey is left to draw. A move is ResetProgress, then AdvanceJourney, then a new Setup, and a
 * 60-second guard keeps a repeated request from skipping a journey.
 */
#include "progression/journey/journey_controller.h"

#include "core/events/event_dispatch.h"
#include "data/content/journey.h"
#include "data/defines.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "data/store/local_data.h"
#include "engine/layout/binding.h"
#include "game/flow/global_variables.h"
#include "game/scene/game.h"
#include "progression/common/home_access.h"
#include "progression/common/instance.h"
#include "progression/common/term_text.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/badge_flight.h"
#include "progression/journey/journey_announcements.h"
#include "progression/journey/journey_scopes.h"
#include "progression/journey/journey_sequences.h"
#include "progression/journey/journey_state.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "progression/journey/map/journey_map.h"
#include "progression/journey/report_failure.h"
#include "screens/home/portal_screen_object.h"
#include "screens/language/panel_change_language.h"
#include "screens/startup/process_deep_link_mngr.h"
#include "screens/tabs/tab.h"

using Kavrin::Defines;
using Kavrin::EventDispatch;
using Kavrin::JourneyProfileData;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(JourneyController);

namespace {

void SetHomeHighlight(bool visible) {
    if (PortalScreenObject* home = PortalScreenObject::Ins()) home->SetVisibleHighlightJourney(visible);
}

}  // namespace

JourneyController* JourneyController::Ins() {
    return LiveInstance<JourneyController>().Get();
}

void JourneyController::Describe(engine::Fields& fields) {
    fields("topHolderController", topHolderController)("_map", _map)("_flight", _flight);
    fields("_eventManager", _eventManager)("_imgTouch", _imgTouch)("_tab", _tab);
    fields("_playButtons", _playButtons)("_playLabels", _playLabels);
    fields("DefaultHomeJourneyAssetList", DefaultHomeJourneyAssetList);
}

void JourneyController::OnCreate() {
    // The components of the tab call one another from here on, so all must be reachable first.
    LiveInstance<JourneyController>() = this;
    LiveInstance<SpecialEventManager>() = _eventManager;
    _tab->TabOnShowed = [this] { OnTabShowed(); };
    BindPlayButtons();
    _eventManager->CheckEvent(false);

    ReportFailure([this] {
        // Read before anything below runs: Setup may stamp a new end time through StartTimer, and
        // SetIfAllJourneyEnded may move to another journey. Asked afterwards, the question would
        // be about the new window.
        const bool outOfTime = UserProfileData::Ins().IsOutOfTimeJourney();
        // An announcement left on show by the last run is on show no more, and holds back no request.
        if (Defines::Ins().IsFirstGetIntoLobby) UserProfileData::Ins().unlockJourneyShowed = false;
        // It may set or clear allJourneysCompleted, on which the choice between the end page and a
        // map depends.
        JourneyState::Reconcile();
        if (UserProfileData::Ins().allJourneysCompleted) {
            SetIfAllJourneyEnded();
        } else {
            Setup();
            if (Game* game = Game::GetInstance()) game->InitGemSprites();
            ResumeInterruptedSequence(outOfTime);
        }
        if (Defines::Ins().IsFirstGetIntoLobby) GreetFirstVisit(outOfTime);
    });
}

void JourneyController::OnEnable() {
    EventDispatch::AddEvent(
        *this,
        [this] {
            _map->UpdateNotice();
            EventDispatch::RaiseEvent(JourneyScopes::SETUP_JOURNEY);
        },
        JourneyScopes::SET_TEXT_JOURNEY);
    EventDispatch::AddEvent(
        *this, [this] { _map->TryDestroyEndRibbon(); }, JourneyScopes::DESTROY_RIBBON);
}

void JourneyController::OnDisable() {
    EventDispatch::RemoveEvent(*this);
}

void JourneyController::BindPlayButtons() {
    for (const auto& button : _playButtons) {
        button->OnClick.Connect(*this, [] { PortalScreenObject::Ins()->OnClick_BtnPlayJourney(); });
    }
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] {
        UpdatePlayLabels();
        _map->UpdateTexts();
    });
    if (PortalScreenObject* home = PortalScreenObject::Ins()) {
        home->OnDisplayUpdated.Connect(*this, [this] { UpdatePlayLabels(); });
    }
}

void JourneyController::UpdatePlayLabels() {
    for (const auto& label : _playLabels) {
        label->SetText(PlayLevelText(UserProfileData::Ins().journeyLevelToPlay));
    }
}

// Takes up a win whose sequence was cut off. An unfinished journey may owe the badge of the last
// level won; a finished one may owe its closing and the move to the next. At level 1 nothing has
// been won yet, so there is nothing to resume.
void JourneyController::ResumeInterruptedSequence(bool outOfTime) {
    const auto& profile = UserProfileData::Ins();
    if (!profile.isUnlockJourney || profile.journeyLevelToPlay <= 1) return;
    const bool firstVisit = Defines::Ins().IsFirstGetIntoLobby;

    if (!profile.IsFinishCurrentJourney()) {
        // Either flag means that a badge sequence was left before its end. With journeyLevelToPlay
        // at 8, level 7 is the one that was won, so its badge is looked up.
        const bool badgeWasDue =
            profile.checkExitJourneyBadge || profile.checkExitDialogWinBeforeCollectBadge;
        const LevelData* won = Journey::Ins().GetLevel(profile.journeyLevelToPlay - 1);
        if (badgeWasDue && !firstVisit && won && won->hasBadge) {
            EnableTouch();
            JourneySequences::FillNextLevelBadgeOnExit(*this);
        }
        return;
    }

    if (outOfTime || !profile.completedJourney) return;
    const bool wasTheLast = profile.IsFinishAllJourneyCollection();
    // FillNextLevel sets this flag before it waits for a badge, and ClearExitFlags drops it, so
    // here it marks a completion that broke off. The blockers are lifted by hand because the
    // routine that would have done so at its end is gone.
    if (profile.checkExitOnCompleteJourney) {
        EnableTouch();
        if (wasTheLast) {
            JourneyAnnouncements::ShowJourneyCompleted(*this);
        } else {
            MoveToNextJourney();
        }
    } else if (firstVisit && wasTheLast) {
        MoveToNextJourney();
    }
}

// Chooses what greets the player on the first arrival of a run. If the journey is over, the
// reminder is dropped and only a follow-up to the event's ending is registered. Otherwise an event
// reminder comes first, then the journey reminder, and the coming-soon page is tried if neither is
// due.
void JourneyController::GreetFirstVisit(bool outOfTime) {
    auto& profile = UserProfileData::Ins();
    auto& record = JourneyProfileData::Ins();
    const bool done = profile.allJourneysCompleted || outOfTime;
    if (done || profile.IsNeedShowJourneyCompleted) {
        record.RemoveRemindShowUnlockJourney();
    } else if (profile.isUnlockJourney) {
        record.SetNeedRemindShowUnlockJourney();
    }

    if (done) {
        _eventManager->OnCheckShowDialogEndEvent = [this] {
            _eventManager->CheckShowDialogRemindUnlockEvent();
        };
    } else if (!record.IsNeedRemindShowUnlockJourney) {
        CheckShowEventComingSoon();
    } else if (!_eventManager->CheckShowDialogRemindUnlockEvent()) {
        if (record.IsTimeRemindToShowUnlockJourney() && profile.ShowedAchievementLeaderboardAnnouncement) {
            _eventManager->AfterEndDialog([this] { ShowDialogRemindUnlockJourney(); });
        } else {
            CheckShowEventComingSoon();
        }
    }

    if (ProcessDeepLinkMngr* links = ProcessDeepLinkMngr::Instance()) links->ClearFlags();
    CheckResetJourneyFlags();
    // A badge that was still waiting for its tap when the game was closed is already among the awards.
    if (!std::exchange(profile.ClickToCollectBadge, true)) {
        GameLog::LogI("[Journey] ClickToCollectBadge = true");
        _map->SetUpLevelHeads();
    }
}

void JourneyController::Setup() {
    ReportFailure([this] { BuildMap(); });
}

void JourneyController::BuildMap() {
    auto& profile = UserProfileData::Ins();
    if (profile.allJourneysCompleted) {
        SetIfAllJourneyEnded();
        return;
    }
    // Runs before isUnlockJourney is read, so that a journey unlocked by this very check is drawn
    // open at once.
    profile.CheckUnlockJourney();
    // A running special event opens the map too, even while the journey itself is locked. The
    // highlight goes further and also lights on a first unlock.
    const bool open = profile.isUnlockJourney || Kavrin::SpecialEventProfiler::Ins().IsPlayingSpecialEvent();
    SetHomeHighlight(open || profile.IsUnlockJourneyFirstTime());
    if (open) {
        GameLog::LogI("[Journey] Add Journey");
        Journey::Ins().ApplyLevelCollection();
    }
    _map->SetJourneyLevel(open);
    UpdatePlayLabels();
    if (!open) return;
    StartTimer();
    KillTimeRemain();
}

void JourneyController::ClearCurrentJourney() {
    _map->Clear();
}

// Both the closing routine and the check for interrupted sequences can ask for the same move, so a
// request within 60 seconds of the last move is dropped. HasNext is tested before anything is
// reset: after the last journey its progress stays as it is, for EndAllJourneys to judge.
void JourneyController::MoveToNextJourney() {
    if (JourneyState::HasJustMoved()) return;
    if (!Journey::Ins().HasNext()) {
        JourneyState::EndAllJourneys();
        SetIfAllJourneyEnded();
        return;
    }
    // Clears inProgress, and that is what makes StartTimer stamp a fresh window for the next
    // journey instead of keeping the old end.
    JourneyState::ResetProgress();
    ShowUnlockJourneyDialog();
}

void JourneyController::ShowUnlockJourneyDialog() {
    auto& profile = UserProfileData::Ins();
    if (profile.allJourneysCompleted || JourneyState::HasJustMoved()) return;
    ReportFailure([&] {
        // The move, its reminder and the new journey's notifications reach the disk together.
        const Kavrin::SaveBatch together;
        // The index must move first, because Setup builds the map and stamps the timer for the
        // current journey.
        JourneyState::AdvanceJourney();
        Setup();
        profile.unlockJourneyShowed = true;
        profile.HasNewJourneyEvent = false;
        profile.Save();

        const auto announce = [this] { ShowDialogUnlockJourney(); };
        if (GlobalVariables::Instance().IsCollectEventBadge) {
            _eventManager->OnShowDialogUnlockJourney = announce;
        } else {
            _eventManager->AfterEndDialog(announce);
        }
        JourneyProfileData::Ins().SetNeedRemindShowUnlockJourney();
        // Setup has normally started the timer already; inProgress is then set and the window
        // stays unchanged. It has to be in place before ScheduleNotifications, which reads the end
        // time.
        StartTimer();
        JourneyState::ScheduleNotifications();
    });
}

// Draws the end page first and only then looks for a journey that has arrived. The two calls
// cannot chase each other: HasNewerJourney implies HasNext, so the move that follows does not come
// back here.
void JourneyController::SetIfAllJourneyEnded() {
    SetHomeHighlight(false);
    _map->ShowAllJourneysEnded();
    HomeAccess::SetFooterTouch(true);

    auto& packs = Kavrin::JourneyAssetBundleManager::Instance();
    if (!packs.IsDownloadedAll()) packs.DownloadAndLoadMasterBundle();
    GameLog::LogI("[Journey Asset] Both master bundle and its assets are the lastest version.");

    if (JourneyState::HasNewerJourney()) {
        GameLog::LogI("[Journey Asset] New journey data detected, moving to new journey.");
        CheckResetJourneyFlags();
    } else {
        GameLog::LogI("[Journey Asset] Set all journey completed.");
    }
}

void JourneyController::CheckResetJourneyFlags() {
    if (!JourneyState::HasNewerJourney()) return;
    auto& profile = UserProfileData::Ins();
    // ShowUnlockJourneyDialog returns while this is set, so it is cleared before the move.
    // isUnlockJourney is restored for a like reason: EndAllJourneys took it away, and without it
    // BuildMap could draw a locked map.
    profile.allJourneysCompleted = false;
    profile.HasNewJourneyEvent = true;
    profile.isUnlockJourney = true;
    MoveToNextJourney();
}

void JourneyController::CheckShowUnlockJourney(engine::Action onPlay) {
    JourneyAnnouncements::CheckShowUnlockJourney(*this, std::move(onPlay));
}

void JourneyController::ShowDialogUnlockJourney() {
    JourneyAnnouncements::ShowDialogUnlockJourney(*this);
}

void JourneyController::ShowDialogRemindUnlockJourney() {
    JourneyAnnouncements::ShowDialogRemindUnlockJourney(*this);
}

void JourneyController::CheckShowEventComingSoon() {
    JourneyAnnouncements::CheckShowEventComingSoon(*this);
}

void JourneyController::StartTimer() {
    auto& profile = UserProfileData::Ins();
    // A journey whose time ran out is over, not one whose timer never ran: it gets no new window, and the
    // tick shows its "Journey over", whose closing moves on to the next journey.
    if (profile.IsNeedShowJourneyCompleted) {
        profile.inProgress = false;
        profile.journeyTimeout = true;
        UpdateRemainingTime();
        return;
    }
    profile.journeyTimeout = false;
    // A running journey keeps its end, otherwise every rebuild of the home screen would prolong
    // it. An unlimited one is not stamped here at all.
    if (profile.inProgress || Journey::Ins().IsUnlimitedTime(profile.currentJourneyEvent)) {
        UpdateRemainingTime();
    } else {
        ResetTimeRemain();
    }
}

void JourneyController::ResetTimeRemain() {
    JourneyState::StampTimer();
    UpdateRemainingTime();
}

void JourneyController::UpdateRemainingTime() {
    topHolderController->UpdateRemainingTime();
}

void JourneyController::KillTimeRemain() {
    _map->KillTimeRemain();
}

void JourneyController::EnableTouch() {
    HomeAccess::SetFooterTouch(true);
    _imgTouch->SetActive(false);
}

void JourneyController::DisableTouch() {
    HomeAccess::SetFooterTouch(false);
    _imgTouch->SetActive(true);
}

void JourneyController::PlayEffectMoveNextLevel() {
    _map->SetupFillLevelComplete();
    _map->EmptyNextStep();
    engine::StartRoutine(*this, JourneySequences::FillNextLevel(*this));
}

engine::Routine JourneyController::CompleteJourney() {
    return JourneySequences::CompleteJourney(*this);
}

// The event page plays its own ending when the badge has landed.
engine::Routine JourneyController::CompleteSpecialEvent() {
    // A coroutine needs at least one co_ keyword, so this line is what lets an empty sequence be
    // started like CompleteJourney.
    co_return;
}

void JourneyController::SetUpLevelHeads() {
    _map->SetUpLevelHeads();
}

void JourneyController::SetupFillLevelComplete() {
    _map->SetupFillLevelComplete();
}

void JourneyController::SetLastScrollPosition() {
    _map->SetLastScrollPosition();
}

void JourneyController::PlayEffectScrollToCurrentLevel(float duration, engine::Action onCompleted,
                                                       bool scrollToBadge) {
    _map->PlayEffectScrollToCurrentLevel(duration, std::move(onCompleted), scrollToBadge);
}

JourneyMap& JourneyController::Map() const {
    return *_map;
}

const BadgeFlight& JourneyController::Flight() const {
    return *_flight;
}

bool JourneyController::IsMovingBadge() const {
    return _flight->IsMovingBadge;
}

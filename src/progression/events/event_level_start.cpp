/*
 * Decides what the event page's play button leads to. PlayEvent checks that the event is open,
 * then starts its level at once or, if the record holds a saved game, offers a dialog whose
 * answers run ContinueLevel or StartLevel. Both of these check the date again, since the event can
 * close while the dialog waits.
 */
#include "progression/events/event_level_start.h"

#include "core/audio/sound_manager.h"
#include "data/content/level_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "game/flow/global_info.h"
#include "progression/events/event_scroll_view.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/dialogs/dialog_continue_journey.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/home/game_start.h"
#include "screens/home/portal_screen_object.h"
#include "services/analytics/tracking_utils.h"

using Kavrin::SpecialEventProfiler;
using Kavrin::UserProfileData;

namespace {

/// An event that is not open now has no level to start: the page shows what there is instead, its end or
/// its gate.
bool IsClosedNow() {
    if (SpecialEventManager::IsInDateEvent()) return false;
    SpecialEventManager* events = SpecialEventManager::Ins();
    // The null check has to come first, as CheckShowEndEvent uses the manager without testing it.
    // CheckEvent runs only if no ending was shown.
    if (events && !EventScrollView::CheckShowEndEvent()) events->CheckEvent(false);
    return true;
}

void StartLevel() {
    if (IsClosedNow()) return;
    const LevelData* level = SpecialEventProfiler::Ins().PlayCurrentSpecialEvent();
    // Without a level nothing starts, and no start is tracked either.
    if (!level) return;
    TrackingUtils::StartEvent();
    PortalScreenObject::Ins()->OnClick_NewGame(level->Mode, level->SubGameMode, GamePlay::SpecialEvent, true,
                                               level);
}

/// For a save that does not say which mode it was played in.
GameMode GuessSavedMode(const LevelData& level) {
    const auto& gems = UserProfileData::Ins().GemEventSave;
    // Saved gems settle the mode, whatever the level says. A Gem level without them falls through
    // to the score below.
    if (gems.gemRemain.GemData) return GameStart::ResumeWithGems(gems.gemModeInfo);
    if (level.Mode != GameMode::Gem) return level.Mode;

    const UserInfo& counters = GlobalInfo::Info();
    // The block score wins unless it is 0: 0 and 1200 give 1200, while 300 and 1200 give 300.
    const int score = counters.BlockEventModeCurrentScore != 0 ? counters.BlockEventModeCurrentScore
                                                               : counters.ScoreEventModeCurrentScore;
    return GameStart::ResumeForScore(score, SpecialEventProfiler::Ins().ScoreModeTargetSaved);
}

void ContinueLevel() {
    if (IsClosedNow()) return;
    auto& record = SpecialEventProfiler::Ins();
    UserProfileData::Ins().SetStage(GameMode::Score, record.CurLevelStage);
    const LevelData* level = record.PlayCurrentSpecialEvent();
    if (!level) return;

    if (record.CurGameMode == GameMode::Classic) {
        // Classic marks a save with no known mode. The guess is written to the record, because the
        // call at the end reads the mode from there.
        record.CurGameMode = GuessSavedMode(*level);
    } else if (record.CurGameMode == GameMode::Gem) {
        // The mode is already known, so the returned one is not used; the call is made to restore
        // the gems.
        GameStart::ResumeWithGems(UserProfileData::Ins().GemEventSave.gemModeInfo);
    } else {
        UserProfileData::Ins().ForceScoreTarget = record.ScoreModeTargetSaved;
    }
    PortalScreenObject::Ins()->OnClick_Continue(record.CurGameMode, record.CurSubGameMode,
                                                GamePlay::SpecialEvent);
}

}  // namespace

void PlayEvent() {
    SoundManager::Instance().PlaySoundPlay(true);
    if (IsClosedNow()) return;
    const auto& record = SpecialEventProfiler::Ins();
    if (!record.IsSavedJourney()) {
        StartLevel();
        return;
    }
    auto* dialog = DialogManager::Instance().GetDialog<DialogContinueJourney>(DialogType::ContinueJourney);
    if (!dialog) return;
    dialog->ResetEvent();
    dialog->OnContinue.Connect(*PortalScreenObject::Ins(), ContinueLevel);
    dialog->OnRestart.Connect(*PortalScreenObject::Ins(), StartLevel);
    // The record counts levels from 0 and the dialog from 1, so a stored 4 is offered as level 5.
    dialog->Offer(GamePlay::SpecialEvent, record.CurLevelPlaying + 1);
    dialog->Show(true);
}

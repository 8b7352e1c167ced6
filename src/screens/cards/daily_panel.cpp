/*
 * Shows today's challenge on the home screen and leads each tap onward. UpdateDailyPanel looks up
 * today's record, leaves one of three buttons active and, for a saved game, loads that game's
 * state into the shared game, profile and score objects. A tap on continue looks the record up
 * again rather than relying on what was shown. A language change rewrites only the date, so
 * whoever changes the record has to call UpdateDailyPanel.
 */
#include "screens/cards/daily_panel.h"

#include "core/audio/sound_manager.h"
#include "core/time/time_utils.h"
#include "core/utils/game_utils.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/flow/global_info.h"
#include "game/scene/game.h"
#include "progression/daily/tab_daily.h"
#include "screens/home/portal_screen_object.h"
#include "screens/language/date_text.h"
#include "screens/language/panel_change_language.h"
#include "screens/tabs/tab_defines.h"

using Kavrin::TimeUtils::GetCurrentTime;

REGISTER_COMPONENT(DailyPanel);

namespace {

DailyChallengeData* Today() {
    return DailyChallengeSave::Ins().GetChallengeData(GetCurrentTime());
}

void OpenDailyTab() {
    GameUtils::Vibrate();
    if (PortalScreenObject* home = PortalScreenObject::Ins()) {
        home->ShowTab(TabDefines::TabDaily);
        home->CheckShowTutorialDaily();
    }
}

}  // namespace

void DailyPanel::Describe(engine::Fields& fields) {
    fields("playDaily", _playDaily)("continueDaily", _continueDaily)("completedDaily", _completedDaily);
    fields("dateText", _dateText)("txtTitle", txtTitle);
}

void DailyPanel::OnCreate() {
    _playDaily->OnClick.Connect(*this, PlayToday);
    _continueDaily->OnClick.Connect(*this, ContinueToday);
    _completedDaily->OnClick.Connect(*this, OpenDailyTab);
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] { UpdateDate(); });
}

void DailyPanel::UpdateDailyPanel() {
    UpdateDate();
    DailyChallengeData* today = Today();
    const bool completed = today && today->IsCompleted;
    // Completion wins over a saved game, so exactly one button is active. A missing record counts
    // as not started: completed and saved are both false, and play shows.
    const bool saved = today && !completed && today->IsSaved();
    _playDaily->GetNode().SetActive(!completed && !saved);
    _continueDaily->GetNode().SetActive(saved);
    _completedDaily->GetNode().SetActive(completed);
    if (!saved) return;

    // Only a saved game gets this far; the other two states leave the shared objects untouched.
    auto& profile = Kavrin::UserProfileData::Ins();
    Game::Ins().DailyChallengeDataCurrent = today;
    GlobalInfo::Info().ScoreModeCurrentScore = today->ScoreAchieved;
    profile.dailyTargetScore = today->ScoreTarget;
    profile.SetStage(GameMode::Score, today->ScoreMultiCoeff);
}

void DailyPanel::UpdateDate() {
    _dateText->SetText(DateText::DayMonthShortYear(GetCurrentTime()));
}

void DailyPanel::PlayToday() {
    SoundManager::Instance().PlaySoundClick();
    TabDaily::track_fromHome() = true;
    TabDaily::OnClick_BtnPlayDaily(GetCurrentTime());
}

void DailyPanel::ContinueToday() {
    // Since the card was filled, midnight may have passed, or the calendar may have picked another day.
    const DailyChallengeData* today = Today();
    // PlayToday plays its own click, so this branch returns before the click below and the sound
    // is heard once.
    if (!today || !today->IsSaved()) {
        PlayToday();
        return;
    }
    SoundManager::Instance().PlaySoundClick();
    TabDaily::MakeDayCurrent(GetCurrentTime());
    if (PortalScreenObject* home = PortalScreenObject::Ins()) {
        home->OnClick_Continue(GameMode::Score, SubGameMode::None, GamePlay::Daily);
    }
}

/*
 * Writes the marks a win leaves in the player's records and works out the WonLevel that tells the
 * way on. Record marks the mechanic for any play type, then hands event and journey wins to their
 * own helpers; other play types get a WonLevel with all flags false.
 */
#include "game/flow/win_records.h"

#include "core/log/game_log.h"
#include "data/content/journey.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "game/flow/global_variables.h"
#include "game/scene/game.h"
#include "services/ads/in_game/gadsme_manager.h"

using Kavrin::JourneyProfileData;
using Kavrin::SpecialEventProfiler;
using Kavrin::TutorialMechanicFlags;
using Kavrin::UserProfileData;

namespace WinRecords {
namespace {

TutorialMechanicFlags MechanicOf(GameMode mode, SubGameMode subMode) {
    // The sub-mode is tested first: an Ice level in Gem mode marks IsTutIce and leaves IsTutGem
    // alone.
    if (subMode == SubGameMode::Ice) return TutorialMechanicFlags::IsTutIce;
    if (mode == GameMode::Gem) return TutorialMechanicFlags::IsTutGem;
    return mode == GameMode::Block ? TutorialMechanicFlags::IsTutBlock : TutorialMechanicFlags::None;
}

WonLevel Judge(bool expired) {
    const bool hasBadge = GlobalVariables::Instance().IsLevelHasBadge();
    // One reason is enough to lead home. With no badge and time left, but ads on, the result is
    // {false, false, true}.
    return {hasBadge, expired, hasBadge || expired || GadsmeManager::AdsAreOn()};
}

WonLevel RecordEventWin() {
    auto& event = SpecialEventProfiler::Ins();
    event.IsNewGame = true;
    event.Save();
    WonLevel level = Judge(event.IsTimeOut());
    // After the last level there is no next one, badge or not.
    level.leadsHome = level.leadsHome || event.IsPlayedAllLevel();
    return level;
}

WonLevel RecordJourneyWin() {
    auto& profile = UserProfileData::Ins();
    JourneyProfileData::Ins().IsNewGame = true;
    WonLevel level = Judge(profile.IsOutOfTimeJourney());
    // With 50 levels, a level to play of 50 is not finished (50 < 50 is false), while 51 is. The
    // win must therefore be credited before this runs.
    const bool finished = Journey::Ins().LevelCount() < profile.journeyLevelToPlay;
    level.leadsHome = level.leadsHome || finished;
    if (level.hasBadge) {
        GameLog::LogI("[Journey] ClickToCollectBadge = false");
        profile.ClickToCollectBadge = false;
        GlobalVariables::Instance().IsCollectJourneyBadge = true;
    }
    // These flags are raised here and not lowered when the way leads straight on.
    if (level.leadsHome) {
        profile.checkExitDialogWinBeforeCollectBadge = true;
        profile.checkExitOnCompleteJourney = true;
    }
    if (finished) {
        profile.completedJourney = true;
        profile.Save();
    }
    return level;
}

}  // namespace

WonLevel Record(GameMode mode, GamePlay gamePlay, SubGameMode subMode) {
    UserProfileData::Ins().SetTutMechanicIsShowed(MechanicOf(mode, subMode), true);
    // The dialog shows the day's target, and the first reading of it moves the pool of targets on.
    if (gamePlay == GamePlay::Daily) UserProfileData::Ins().GetDailyTargetScore();
    if (gamePlay == GamePlay::SpecialEvent) return RecordEventWin();
    return gamePlay == GamePlay::Journey ? RecordJourneyWin() : WonLevel();
}

void ResetTracking(GamePlay gamePlay) {
    // A daily game without a record, and play types other than these two, reset nothing.
    if (gamePlay == GamePlay::Journey) {
        UserProfileData::Ins().JourneyTrackingData.ResetData();
    } else if (const auto& day = Game::Ins().DailyChallengeDataCurrent; day && gamePlay == GamePlay::Daily) {
        day->DailyTrackingData.ResetData();
    }
}

}  // namespace WinRecords

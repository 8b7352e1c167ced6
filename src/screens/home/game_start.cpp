/*
 * Moves the state of a game between the saved records and the profile when a game starts or goes
 * on. RememberLevel stores how a journey or event level is played, and RestoreJourneyGame later
 * turns that into forced targets on the user profile. The two resume helpers work through side
 * effects: they fill ForceGemAmount or ForceScoreTarget and return the matching mode. Nothing is
 * held here, since the state lives in the shared records. The last functions only choose tracking
 * reasons and the tab to return to.
 */
#include "screens/home/game_start.h"

#include "data/config/game_config.h"
#include "data/content/level_data.h"
#include "data/defines.h"
#include "data/records/journey_profile_data.h"
#include "data/records/save_utils.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "progression/daily/tab_daily.h"
#include "screens/tabs/tab_defines.h"
#include "services/analytics/tracking_defines.h"

using Kavrin::JourneyProfileData;
using Kavrin::UserProfileData;

namespace GameStart {
namespace {

// The lowest target that ResumeForScore gives, and the distance it keeps above a score that has
// reached it.
constexpr int FALLBACK_TARGET = 80;
constexpr int FALLBACK_MARGIN = 10;

// Works for both the event and the journey record, which share these field names. With a null
// level or another mode, ScoreModeTargetSaved keeps its earlier value.
template <class Record>
void Remember(Record& record, GameMode mode, SubGameMode subGameMode, const LevelData* level) {
    record.CurGameMode = mode;
    record.CurSubGameMode = subGameMode;
    if (level && mode == GameMode::Block) record.ScoreModeTargetSaved = level->targetBlockScore;
    if (level && mode == GameMode::Score) record.ScoreModeTargetSaved = level->targetScore;
}

/// For a game saved before the record held its mode.
GameMode GuessMode(const LevelData& level) {
    auto& profile = UserProfileData::Ins();
    // Recorded remaining gems decide before the level's own mode does.
    if (profile.GemRemainCur().GemData) return ResumeWithGems(profile.GemModeInfoCur());
    // Other modes go on as the level defines them, with no forced target. Only a Gem level without
    // recorded gems gets past this line.
    if (level.Mode != GameMode::Gem) return level.Mode;

    const UserInfo& counters = GlobalInfo::Info();
    const int score = counters.CurrentBlockScore() > 0 ? counters.CurrentBlockScore()
                                                       : counters.ScoreJourneyModeCurrentScore;
    // The saved target is passed by reference, so the one worked out here also lands in the
    // journey record, where a later restore finds it.
    return ResumeForScore(score, JourneyProfileData::Ins().ScoreModeTargetSaved);
}

}  // namespace

bool IsClassicInProgress() {
    if (!SaveUtils::IsSaved(UserProfileData::Ins().SaveGameBoard, GamePlay::None)) return false;
    if (GlobalInfo::LoadUserInfo().ClassicCurrentScore > 0) return true;
    // A saved board without a score still counts once an add has been used: with 5 configured, a
    // saved 4 is a game in progress and a saved 5 is not. The -1 is excluded first, because it
    // would pass as smaller.
    const int addRows = SaveUtils::GetNumAdd(GamePlay::None);
    return addRows != -1 && addRows < Kavrin::GameConfig::GetNumOfPlus();
}

void RememberLevel(GameMode mode, SubGameMode subGameMode, GamePlay gamePlay, const LevelData* level) {
    // Any other kind of play stores nothing.
    if (gamePlay == GamePlay::SpecialEvent)
        Remember(Kavrin::SpecialEventProfiler::Ins(), mode, subGameMode, level);
    if (gamePlay == GamePlay::Journey) Remember(JourneyProfileData::Ins(), mode, subGameMode, level);
}

void ResetForNewGame(GameMode mode, GamePlay gamePlay) {
    auto& profile = UserProfileData::Ins();
    // GamePlay::None is the classic game, so starting a daily, journey or event game leaves the
    // classic streaks alone.
    if (gamePlay == GamePlay::None) {
        flow::BreakClassicStreaks();
        Kavrin::Defines::Ins().IgnoreBestScoreToast = false;
    }
    if (gamePlay == GamePlay::Daily) profile.RemoveDailyTargetForceDefault();
    if (mode == GameMode::Block) profile.NumberOfBlocksRemovedInLevel = 0;
    GameManager::Ins().SetGamePlay(gamePlay);
    profile.SetHighestStageIsUsedInGame(gamePlay);
    SaveUtils::DeleteSave(profile.SaveGameBoard, mode);
}

GameMode ResumeWithGems(const GemLevelData& targets) {
    if (!targets.GemData) return GameMode::Gem;
    // emplace replaces any earlier list, so amounts do not pile up when a game is resumed again.
    // Without GemData this is not reached, and the old value stays.
    std::vector<int>& amounts = UserProfileData::Ins().ForceGemAmount.emplace();
    for (const auto& [kind, amount] : *targets.GemData) {
        // Amounts of 3, 0 and 2 become 3 and 2. The kind is not stored, so the list relies on the
        // order of GemData.
        if (amount > 0) amounts.push_back(amount);
    }
    return GameMode::Gem;
}

GameMode ResumeForScore(int score, int& savedTarget) {
    // The target always ends up above the score: 79 gives 80, 80 gives 90 and 130 gives 140.
    savedTarget = score < FALLBACK_TARGET ? FALLBACK_TARGET : score + FALLBACK_MARGIN;
    UserProfileData::Ins().ForceScoreTarget = savedTarget;
    return GameMode::Score;
}

GameMode RestoreJourneyGame(const LevelData& level) {
    auto& profile = UserProfileData::Ins();
    auto& saved = JourneyProfileData::Ins();
    // The stage is set under Score whichever mode the game then goes on in.
    profile.SetStage(GameMode::Score, saved.CurLevelStage);
    profile.PlayJourneyLevel(profile.journeyLevelToPlay);
    if (saved.CurGameMode == GameMode::Gem) {
        ResumeWithGems(profile.gemModeInfo);
    } else if (saved.CurGameMode != GameMode::Classic) {
        profile.ForceScoreTarget = saved.ScoreModeTargetSaved;
    } else {
        // Classic in the journey record marks a save without a mode. The guess is written back, so
        // that the record holds it from now on.
        saved.CurGameMode = GuessMode(level);
    }
    return saved.CurGameMode;
}

std::string_view NewGameReason(GamePlay gamePlay, std::string_view currentTab) {
    using namespace TrackingDefines;
    switch (gamePlay) {
        case GamePlay::Journey: return PLAY_LEVEL_FROM_JOURNEY;
        case GamePlay::SpecialEvent: return PLAY_LEVEL_FROM_SPECIAL_EVENT;
        case GamePlay::Daily:
            if (currentTab != TabDefines::TabDaily) return PLAY_DC_FROM_HOME;
            // Any state but NewDC is reported as continuing, even though this is the reason for a
            // new game.
            return TabDaily::PlayDCState() == TabDaily::StateDCPlayGame::NewDC ? PLAY_PRE_DC_FROM_MAIN_DAILY
                                                                               : CONTINUE_DC_FROM_MAIN_DAILY;
        case GamePlay::None:
            if (currentTab == TabDefines::TabScore) return NEW_GAME_CLASSIC_FROM_SCORE;
    }
    // The classic case leaves the switch and arrives here from every tab but the score tab.
    return NEW_GAME_CLASSIC_FROM_HOME;
}

// Journeys and events are counted with the classic game here.
std::string_view ContinueReason(GamePlay gamePlay, std::string_view currentTab) {
    using namespace TrackingDefines;
    if (gamePlay == GamePlay::Daily) return CONTINUE_DC_FROM_HOME;
    // A journey continued from the score tab, for example, is reported as
    // CONTINUE_CLASSIC_FROM_SCORE.
    return currentTab == TabDefines::TabScore ? CONTINUE_CLASSIC_FROM_SCORE : CONTINUE_CLASSIC_FROM_HOME;
}

std::string_view TabAfterGame(GamePlay gamePlay) {
    switch (gamePlay) {
        case GamePlay::Daily: return TabDefines::TabDaily;
        case GamePlay::Journey: return TabDefines::TabJourney;
        case GamePlay::SpecialEvent: return TabDefines::TabEvent;
        default: return TabDefines::TabHome;
    }
}

}  // namespace GameStart

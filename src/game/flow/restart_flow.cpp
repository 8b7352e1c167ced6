/*
 * Sets a game back to its beginning and lets the load state deal the board. A restart resets the
 * manager's parameters, empties the board, brings the add-rows and the HUD back to their starting
 * values and then moves the state machine on. Going to a next level first picks that level, swaps
 * the screen where the mode has changed, and ends in the same restart. Both paths hold a save
 * batch from start to end, so their changes are stored together. Dropping the last game's save is
 * a separate step that neither path takes itself.
 */
#include "game/flow/restart_flow.h"

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "data/config/game_config.h"
#include "data/content/journey.h"
#include "data/content/level_data.h"
#include "data/defines.h"
#include "data/records/journey_profile_data.h"
#include "data/records/save_utils.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"
#include "data/store/local_data.h"
#include "engine/tween/tween.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "platform/preferences.h"
#include "presentation/board/zo_game_animation.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/in_game_hud.h"
#include "screens/home/game_start.h"
#include "screens/registry/c_screen.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/tracking_utils.h"

using flow::Profile;

namespace {

constexpr float AD_REQUEST_DELAY = 2;
constexpr const char* SUPPORT_VERSION_KEY = "support_user_ver";
// Answered when no version has been stored yet. No entry may carry -100 as its own Version,
// because it would count as applied already.
constexpr int NO_SUPPORT_VERSION = -100;

// Modes other than Block and Gem share the score screen, Classic among them. A mode with a screen
// of its own needs its own branch here.
ScreenType ScreenOf(GameMode mode) {
    if (mode == GameMode::Block) return ScreenType::BlockGameScreen;
    return mode == GameMode::Gem ? ScreenType::GemGameScreen : ScreenType::ScoreGameScreen;
}

}  // namespace

void RestartFlow::Restart() {
    // The emptied slot, the counters set back and the new deal are stored as one state: a kill in between
    // would leave a level that is marked as started with no board and no add-rows.
    const Kavrin::SaveBatch together;
    const GameMode mode = _manager.CurrenGameMode;
    _manager.isContinue = false;
    _manager.ResetGameParams();
    if (const GameRef* game = _manager.GetGameRef()) {
        InGameHUD& hud = *game->InGameHUD;
        game->BoardUI()->Clear();
        // This stores the emptied board, from which the load state then deals a new one.
        GlobalInfo::InitDefaultAdds();
        hud.UpdateBoosterNumbers();
        hud.SetupTopBar(mode);
        // Comes before the score and the stage are drawn, since the grant may replace both.
        if (_manager.GetGamePlay() == GamePlay::None) ApplySupportGrant();
        hud.UpdateScoreIngame(mode);
        game->BoardUI()->UpdateStage(mode);
        hud.ResetTimeShowAdsAddRow();
        hud.ResetTimeTaken();
    }
    Kavrin::ThemeProfileData::Ins().StartGamePlay();
    // Last, because the load state works from the emptied board and the counters that were set
    // back above.
    _manager.DoTransition(Zo_GameState::LoadGame);
}

void RestartFlow::ForgetLastGame() {
    auto& profile = Profile();
    const GameMode mode = _manager.CurrenGameMode;
    _manager.ResetContinue();
    // The save is deleted under both of its keys, the mode and the kind of play, so that neither
    // still leads to the old board.
    SaveUtils::DeleteSave(profile.SaveGameBoard, mode);
    SaveUtils::DeleteSave(profile.SaveGameBoard, _manager.GetGamePlay());
    profile.ListScoreOrder.clear();
    profile.IsBestScoreUpdated = false;
    _manager.BestScoreType = ScoreType::None;
    _manager.SetCanGetNewHint(true);

    if (_manager.IsJourneyMode()) Kavrin::JourneyProfileData::Ins().TimeDistanceAddRow = 0;
    if (_manager.GetGamePlay() == GamePlay::None) {
        // An all-time score of 0 counts as no best yet and leaves the flag as it is. With 1200 on
        // record the flag is cleared.
        const bool hasBest = profile.Score[static_cast<int>(ScoreType::AllTime)] != 0;
        if (hasBest) Kavrin::Defines::Ins().IgnoreBestScoreToast = false;
        profile.TimeDistanceAddRow = 0;
    }
    if (GameRef* game = _manager.GetGameRef()) game->BoardLogic.Clear();
    GlobalInfo::RestartGameMode(mode);
    if (mode == GameMode::Gem) profile.ResetGemCollected();
    // The callback captures nothing, so it does not depend on this object when it runs.
    engine::tween::Delay(_manager, AD_REQUEST_DELAY, [] { Sorbel::AdsManager::RequestAdsInGame(); });
}

// Customer support can hand a player a stage and a score, once per version of that player's entry.
void RestartFlow::ApplySupportGrant() {
    const auto* grant = Kavrin::GameConfig::GetSupportClassicUser();
    auto& preferences = engine::Service<platform::Preferences>();
    // Compares for inequality, not for a higher number: with 3 stored, an entry of version 3 is
    // skipped, while 4 is applied and so is 2.
    if (!grant || preferences.GetInt(SUPPORT_VERSION_KEY, NO_SUPPORT_VERSION) == grant->Version) return;
    // Replaces the score instead of adding to it, so a grant can also lower it.
    GlobalInfo::Info().ClassicCurrentScore = grant->GetScore();
    Profile().SetStage(_manager.CurrenGameMode, grant->GetStage());
    preferences.SetInt(SUPPORT_VERSION_KEY, grant->Version);
    GameLog::LogI(fmt::format("[support] Update user classic to stage:{} score:{}", grant->GetStage(),
                              grant->GetScore()));
}

// Answers null when the event or the journey has no level to give. The start is tracked and the
// level remembered only after that test.
const LevelData* RestartFlow::PickNextLevel() {
    const bool isEvent = _manager.IsEventMode();
    const LevelData* level = isEvent ? Kavrin::SpecialEventProfiler::Ins().PlayCurrentSpecialEvent()
                                     : Journey::Ins().GetLevel(Profile().journeyLevelToPlay);
    if (!level) return nullptr;
    if (isEvent) {
        TrackingUtils::StartEvent();
    } else {
        Profile().PlayJourneyLevel(Profile().journeyLevelToPlay);
        TrackingUtils::StartJourney();
    }
    GameStart::RememberLevel(level->Mode, level->SubGameMode, _manager.GetGamePlay(), level);
    return level;
}

void RestartFlow::NextLevel() {
    // The level that was won is left and the next one started in one write.
    const Kavrin::SaveBatch together;
    const GameRef* game = _manager.GetGameRef();
    // Without a game on screen this branch is skipped in every mode. No level is picked then, and
    // the portal screen is shown.
    if (game && !_manager.IsJourneyMode() && !_manager.IsEventMode()) {
        game->InGameHUD->ShowAudioAds();
        Restart();
        return;
    }
    _manager.isContinue = false;
    const LevelData* level = game ? PickNextLevel() : nullptr;
    if (!level) {
        _manager.TurnOffGameplay();
        CScreen::GetScreen(ScreenType::PortalScreen)->Show(false);
        return;
    }

    ZoGameAnimation::CURRENT_GAMEMODE() = level->Mode;
    _manager.IsGamePlaying = true;
    _manager.ResetContinue();
    // `game` cannot be null here: without it no level is picked, and the function has returned
    // above.
    if (!_manager.IsWillShowTutMechanic(level->Mode, level->SubGameMode)) game->InGameHUD->ShowAudioAds();
    // A change of the sub-mode alone also swaps the screen. The current screen is hidden before
    // the new one is shown, while it is still the one that getCurrentScreen answers.
    if (level->Mode != _manager.CurrenGameMode || level->SubGameMode != _manager.CurrenSubGameMode) {
        CScreen::getCurrentScreen()->Hide(true);
        CScreen::GetScreen(ScreenOf(level->Mode), level->Mode, level->SubGameMode)->Show(false);
    }
    // Opens a second batch inside the one held here, so storing everything in one write relies on
    // nested batches counting as one.
    Restart();
}

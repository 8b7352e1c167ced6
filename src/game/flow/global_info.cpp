/*
 * Changes the counters held in the profile and reports booster use to analytics. A change is made
 * in memory through Info() and stored by a later save; where counters and board have to match, one
 * SaveBatch spans both saves. Spending an add-row calls the tracking helpers after the counter is
 * lowered, because they report what is left.
 */
#include "game/flow/global_info.h"

#include <cmath>

#include "core/log/game_log.h"
#include "data/config/game_config.h"
#include "data/store/local_data.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "game/flow/best_scores.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/scene/game.h"
#include "platform/analytics/social_network.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

using flow::Profile;

namespace {

// Rounded up to a multiple of ten.
int SecondsSinceLastAddRow() {
    const GameRef* game = GameManager::Ins().GetGameRef();
    const double seconds = game && game->InGameHUD ? game->InGameHUD->TimeAddedRowTracking() : 0;
    // The clamp comes before the cast, so the int cannot overflow: 41.2 seconds become 4.12, then
    // 5, then 50. Zero stays 0, which is also the answer without a game or HUD.
    return static_cast<int>(std::ceil(std::clamp(seconds, 0.0, 1e9) / 10)) * 10;
}

void TrackAddRow(int rowsAdded) {
    const GameManager& manager = GameManager::Ins();
    GlobalInfo::NoteAddRowsLeft();

    platform::EventParameters parameters;
    if (manager.IsJourneyMode()) parameters.push_back({"level_mode", Profile().currentJourneyEvent + 1});
    if (manager.GetGamePlay() == GamePlay::None) parameters.push_back({"level_mode", "Classic"});
    if (!parameters.empty()) {
        parameters.push_back({"row_added", rowsAdded});
        parameters.push_back({"time_distance", SecondsSinceLastAddRow()});
    }
    FirebaseAnalyticsController::LogEventParams(GlobalInfo::TRACKING_USE_ADD_ROW, std::move(parameters));
}

}  // namespace

namespace GlobalInfo {

UserInfo& LoadUserInfo() {
    return UserInfo::LoadDataClassic();
}

void SaveUserInfo() {
    UserInfo::Save(Info());
}

void LoadGame() {
    if (Game* game = Game::GetInstance()) game->LoadSaveGame();
}

void SaveGame() {
    if (Game* game = Game::GetInstance()) game->SaveGame();
}

void InitDefaultAdds() {
    Info().NumAdds = Kavrin::GameConfig::GetNumOfPlus();
    engine::LogInfo("[Add] InitDefaultAdds");
    const Kavrin::SaveBatch together;
    SaveUserInfo();
    SaveGame();
}

void RestartGameMode(GameMode mode) {
    Profile().RestartNewGame(mode);
    if (mode == GameMode::Score) Info().SetCurrentScore(0);
    if (mode == GameMode::Block) Info().SetCurrentBlockScore(0);
    if (mode == GameMode::Classic) Info().ClassicCurrentScore = 0;
    SaveUserInfo();
}

void AddScore(const GameManager& manager, int score) {
    if (!ZoTutorialController::IsTutorialPlaying()) AddScore(manager.CurrenGameMode, score);
}

void AddScore(GameMode mode, int score) {
    UserInfo& info = Info();
    if (mode == GameMode::Score) info.SetCurrentScore(info.CurrentScore() + score);
    if (mode == GameMode::Block) info.SetCurrentBlockScore(info.CurrentBlockScore() + score);
    if (mode == GameMode::Classic) {
        info.ClassicCurrentScore += score;
        // The score is raised first, so Record is given the new total; BestScoreType changes only
        // when Record reports a beaten best.
        if (const auto beaten = BestScores::Record(info.ClassicCurrentScore)) {
            GameManager::Ins().BestScoreType = *beaten;
        }
    }
    GameManager::Ins().CheckShowBestScore();
}

void NoteAddRowsLeft() {
    if (auto* tracking = GameManager::Ins().TrackingData()) tracking->AddRowLeft = Info().NumAdds;
}

bool UseAdd() {
    UserInfo& info = Info();
    bool isFirstAddRow = false;
    // While the tutorial plays nothing is spent or tracked, yet the saves below still run and the
    // result is false.
    if (!ZoTutorialController::IsTutorialPlaying()) {
        const int startingAdds = Kavrin::GameConfig::GetNumOfPlus();
        // Compared before the decrement: with 5 to start and 5 left this is the first, the counter
        // drops to 4 and 1 is tracked.
        isFirstAddRow = info.NumAdds == startingAdds;
        ++Profile().checkHandHint;
        --info.NumAdds;
        TrackAddRow(startingAdds - info.NumAdds);
        TrackFBAchievedLevel(false, true);
    }
    info.NumAdds = std::max(info.NumAdds, 0);
    // The counters and the board that the add-row has grown, in one write.
    const Kavrin::SaveBatch together;
    SaveUserInfo();
    SaveGame();
    return isFirstAddRow;
}

engine::Routine UseHintIE() {
    // Raising to 1 before subtracting keeps the counter from going negative: 3 becomes 2, while 1
    // and 0 both become 0.
    Info().NumHints = std::max(Info().NumHints, 1) - 1;
    FirebaseAnalyticsController::LogEvent(TRACKING_USE_HINT);
    TrackFBAchievedLevel(true, false);
    co_await engine::NextFrame();
    SaveUserInfo();
    co_await engine::NextFrame();
    SaveGame();
}

bool FirstUseBoosterCheck(Booster type) {
    // Bound by reference, so that clearing it changes the profile's own flag; the old value is
    // copied out first. Nothing is saved here.
    auto&& unused = Profile().FirstUserBooster.at(static_cast<std::size_t>(type));
    const bool isFirst = unused;
    unused = false;
    return isFirst;
}

void TrackFBAchievedLevel(bool fromHint, bool needToSave) {
    auto& profile = Profile();
    auto& flags = profile.FBTrackingFlags;
    const double hours = (engine::Service<engine::Clock>().Now() - profile.FirstTimeLogin).TotalHours();
    // Past the time limit no flag is set any more, so a booster used late cannot complete the
    // pair; exactly at the limit still counts.
    if (hours > Kavrin::GameConfig::GetFBAchievedLevel() || flags.FB_AchievedLevelTriggered) return;

    (fromHint ? flags.FB_UseHintTriggered : flags.FB_AddRowTriggered) = true;
    // A hint alone sets its flag and stops here; a later add-row within the limit finds both flags
    // set and logs the event.
    if (!flags.FB_UseHintTriggered || !flags.FB_AddRowTriggered) return;
    engine::Service<platform::SocialNetwork>().LogAppEvent(TrackingDefines::FB_ACHIEVED_LEVEL);
    flags.FB_AchievedLevelTriggered = true;
    GameLog::LogI("[Tracking] Both boosters were used within the first hours");
    if (needToSave) profile.Save();
}

}  // namespace GlobalInfo

/*
 * Looks up the running game through its global objects on each call, so that a change of level,
 * theme or gem set shows at once. Rules, World and Board pass a missing game on as null, which
 * callers must test, while DailyTarget and Gems fall back to 0 and an empty set.
 */
#include "presentation/common/play.h"

#include "core/events/input_blocker.h"
#include "data/content/game_defines_data.h"
#include "data/content/gem_collector.h"
#include "data/defines.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/user_profile_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_variables.h"
#include "game/scene/game.h"
#include "game/scene/game_world.h"

namespace Play {

const ZoGameBoardLogic* Rules() {
    const GameRef* game = GameManager::Ins().GetGameRef();
    return game ? &game->BoardLogic : nullptr;
}

GameWorld* World() {
    const GameRef* game = GameManager::Ins().GetGameRef();
    return game ? game->GameWorld.Get() : nullptr;
}

ZoGameBoardUI* Board() {
    return World() ? World()->BoardUI().Get() : nullptr;
}

bool IsDaily() {
    return GameManager::Ins().GetGamePlay() == GamePlay::Daily;
}

bool IsDailyWon() {
    return Kavrin::Defines::Ins().isWonDailyToday && IsDaily();
}

int DailyTarget() {
    const Game* root = Game::GetInstance();
    return root && root->DailyChallengeDataCurrent ? std::max(root->DailyChallengeDataCurrent->ScoreTarget, 0)
                                                   : 0;
}

const Kavrin::Themes::ThemeDataSO& Theme() {
    return Kavrin::GameDefinesData::Ins().CurrentTheme();
}

const GemCollector& Gems() {
    static const GemCollector none;
    const GemCollector* gems = GlobalVariables::Instance().GetGemCollector();
    return gems ? *gems : none;
}

// Shifts the type by the player's sprite index and wraps at the size of the set: with 8 pictures
// and index 6, type 3 gives 9 % 8 = 1. An empty set skips the remainder, which would divide by
// zero.
int GemPictureOf(int gemType) {
    const int picture = gemType + Kavrin::UserProfileData::Ins().GetCurrentGemSpriteIndex();
    return Gems().GemCount() > 0 ? picture % Gems().GemCount() : picture;
}

// Undoes GemPictureOf: in its example 1 - 6 = -5, and adding 8 gives type 3 again.
int GemTypeOf(int picture) {
    const int gemType = picture - Kavrin::UserProfileData::Ins().GetCurrentGemSpriteIndex();
    return gemType < 0 ? gemType + Gems().GemCount() : gemType;
}

void ReleaseInputBlocker() {
    if (!GameManager::Ins().HoldsInputBlocker()) Kavrin::SetInputBlocker(false);
}

}  // namespace Play

/*
 * Turns the player's records, the configuration and the kind of play into the answers that the
 * board rules ask for. BeginFill settles the stage and whether a fixed layout applies, and
 * ChooseDesign later relies on that stored answer. BeginDeal prepares the gem records before it
 * returns the deal's numbers, and Gems reads what is left of them.
 */
#include "game/flow/play_board_context.h"

#include <fmt/format.h>

#include "core/debug/cheat_game.h"
#include "core/log/game_log.h"
#include "data/config/game_config.h"
#include "data/config/remote_defines.h"
#include "data/content/game_defines_data.h"
#include "data/content/journey_asset.h"
#include "data/records/daily_challenge_save.h"
#include "engine/base/clock.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/board/level_design.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "game/flow/global_variables.h"
#include "game/scene/game.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

using flow::Profile;

namespace {

constexpr float HUD_HEIGHT_PER_ROW = 1.5f;
constexpr int DESIGNED_FIRST_STAGES = 3;

GamePlay CurrentPlay() {
    return GameManager::Ins().GetGamePlay();
}

const DailyChallengeData* DayPlayed() {
    // A day left set in Game counts only while the daily play is on; otherwise the callers fall
    // back to the present date or the journey target.
    return CurrentPlay() == GamePlay::Daily ? Game::Ins().DailyChallengeDataCurrent : nullptr;
}

engine::DateTime DateOfGame() {
    const auto* day = DayPlayed();
    return day ? day->Date : engine::Service<engine::Clock>().Now();
}

bool IsPlayedAsScoreMode(GameMode mode) {
    // Defined by exclusion, so a mode added to the enum is treated as a score mode until it is
    // named here.
    return mode != GameMode::Classic && mode != GameMode::Gem && mode != GameMode::Block;
}

int ConfiguredNumbers(std::string_view key, int highestStage, int stage) {
    return Kavrin::GameConfig::GetNumbersPerStage(key).GetNumberTile(highestStage, stage);
}

int NumbersToDeal(GameMode mode, int stage) {
    // The kind of play is asked before the mode, so a journey level of any mode uses the journey
    // table. Outside journeys, modes other than Classic take the default of DealSettings.
    if (CurrentPlay() == GamePlay::Journey) {
        return ConfiguredNumbers(Kavrin::RemoteDefines::NUMBERS_PER_STAGE_JOURNEY,
                                 Profile().GetHighestStage(), stage);
    }
    if (mode != GameMode::Classic) return DealSettings().numbers;
    const int highestStage = Profile().GetHighestStageIsUsedInGame(CurrentPlay());
    const int numbers = ConfiguredNumbers(Kavrin::RemoteDefines::NUMBERS_PER_STAGE, highestStage, stage);
    GameLog::LogI(
        fmt::format("GetNumberTile highestStage:{} stage:{} numTile:{}", highestStage, stage, numbers));
    return numbers;
}

GemLevelData GetGemData() {
    const bool hasTargets = CurrentPlay() == GamePlay::Journey || CurrentPlay() == GamePlay::SpecialEvent;
    // Only journeys and special events bring gem targets; other plays pass an empty list.
    return GemLevelData::GetLevelData(hasTargets ? Profile().GetGemAmountTargetJourney()
                                                 : std::vector<int>());
}

// A later stage of the same game goes on with the gems that are left.
void SetUpGemRecords() {
    auto& profile = Profile();
    profile.GemModeInfoCur() = GetGemData();
    // The targets are rewritten at each Gem deal, but the remainder is refilled only while no
    // collection has been recorded. Refilling it on a later stage would ask again for gems already
    // collected.
    if (!profile.GemModeCollectedCur().GemData) profile.GemRemainCur() = profile.GemModeInfoCur();
}

bool AreAllGemsCollected() {
    const GemLevelData& collected = Profile().GemModeCollectedCur();
    const auto targets = Profile().GemModeInfoCur().GemData.value_or(GemLevelData::Counts());
    // The check for a collection record matters because all_of is true for an empty list: without
    // it, a game with no targets and nothing collected would count as won. With targets of 5 and
    // 3, collecting 6 and 2 is not enough.
    return collected.GemData && std::ranges::all_of(targets, [&](const auto& target) {
               return collected.Count(target.first) >= target.second;
           });
}

}  // namespace

engine::Random& PlayBoardContext::Random() {
    return engine::Global<engine::Random>();
}

void PlayBoardContext::Log(const std::string& line) {
    GameLog::LogI(line);
}

int PlayBoardContext::RowsInView() const {
    // The fraction is dropped, so only whole rows count: a HUD size of 13 gives 8.67 and thus 8
    // rows.
    return static_cast<int>(_game.InGameHUD->ScaleSize() / HUD_HEIGHT_PER_ROW);
}

int PlayBoardContext::NumberOfColors() const {
    return _game.BoardUI()->NumberOfColors();
}

bool PlayBoardContext::IsTutorialPlaying() const {
    return ZoTutorialController::IsTutorialPlaying();
}

int PlayBoardContext::BeginFill(GameMode mode, int drawnSeed) {
    GameLog::LogI(fmt::format("@Bram: stage={} randomSeed = {}", Profile().GetStage(mode), drawnSeed));
    const auto& cheat = CheatGame::Ins();
    // The cheat stage has to be set before the layout question below, which depends on the stage
    // being 1.
    if (cheat.IsCheatLevel) Profile().SetStage(mode, cheat.StageCheat);
    _usesFixedLayout = Profile().GetStage(mode) == 1 &&
                       Kavrin::GameDefinesData::Ins().IsUsingLevelManual(CurrentPlay(), DateOfGame());
    return cheat.IsCheatLevel ? cheat.RandomSeedCheat : drawnSeed;
}

DealSettings PlayBoardContext::BeginDeal(GameMode mode) {
    const int stage = Profile().GetStage(mode);
    const int highestStage = Profile().GetHighestStage();
    // Must come before the board asks for Gems, which reads the remainder set up here.
    if (mode == GameMode::Gem) SetUpGemRecords();

    const bool iceIsNew =
        GameManager::Ins().GetTutorialIsShowing() == Kavrin::TutorialMechanicFlags::IsTutIce;
    return {.stage = stage,
            .highestStage = highestStage,
            .numbers = NumbersToDeal(mode, stage),
            .readyPairs = Kavrin::GameConfig::GetPairOnStage(stage, highestStage),
            .woodBlocks = Kavrin::GameConfig::GetBlocksOnStage(stage),
            .iceNearPairs = IsPlayedAsScoreMode(mode) && iceIsNew && stage == 1};
}

const LevelDesign* PlayBoardContext::ChooseDesign(GameMode mode) {
    const auto& defines = Kavrin::GameDefinesData::Ins();
    if (mode == GameMode::Classic) {
        const int stage = Profile().GetStage(mode);
        // Stages count from 1 and the collection from 0, so stages 1 to 3 use designs 0 to 2. From
        // stage 4 on, or once the profile no longer needs these stages, there is no design.
        const bool designed = Profile().NeedPlayTutStage && stage <= DESIGNED_FIRST_STAGES;
        return designed ? defines.ClassicStageCollection.GetLevelDesign(stage - 1) : nullptr;
    }
    if (IsPlayedAsScoreMode(mode)) {
        engine::LogInfo(fmt::format("Case Default = {}", engine::EnumName(CurrentPlay())));
        return _usesFixedLayout ? defines.GetLevelDesignScore(CurrentPlay(), DateOfGame()) : nullptr;
    }
    // Gem and Block get a fixed design only in a journey, even if the layout question was answered
    // with yes.
    return _usesFixedLayout && CurrentPlay() == GamePlay::Journey ? defines.GetLevelDesign(mode) : nullptr;
}

GemSupply PlayBoardContext::Gems() const {
    GemSupply gems;
    for (const auto& [kind, count] : Profile().GemRemainCur().GemData.value_or(GemLevelData::Counts())) {
        // A finished kind still counts as part of the level: with 4, 0 and 2 gems left,
        // kindsInLevel is 3 but only two kinds are to be collected.
        ++gems.kindsInLevel;
        if (count > 0) gems.kindsToCollect.push_back(kind);
    }
    gems.spriteIndex = Profile().GetCurrentGemSpriteIndex();
    const GemCollector* pictures = GlobalVariables::Instance().GetGemCollector();
    gems.spriteCount = pictures ? pictures->GemCount() : 0;
    return gems;
}

int PlayBoardContext::NumAdds() const {
    return GlobalInfo::Info().NumAdds;
}

void PlayBoardContext::SetNumAdds(int count) {
    GlobalInfo::Info().NumAdds = count;
}

int PlayBoardContext::DefaultAdds() const {
    return Kavrin::GameConfig::GetNumOfPlus();
}

bool PlayBoardContext::IsGoalReached(GameMode mode) const {
    const UserInfo& info = GlobalInfo::Info();
    if (mode == GameMode::Gem) return AreAllGemsCollected();
    if (mode == GameMode::Block) return info.CurrentBlockScore() >= Profile().GetTargetBlockScoreJourney();
    const auto* day = DayPlayed();
    // Meeting the target exactly is enough. A daily game is measured against its own day's target,
    // not the journey's.
    return info.CurrentScore() >= (day ? day->ScoreTarget : Profile().GetCurrentJourneyTargetScore());
}

#include "game/flow/running_game_store.h"

#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/save_utils.h"
#include "data/records/special_event_profiler.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

namespace {

template <class Record>
void StoreStage(Record& record, int stage) {
    if (std::exchange(record.CurLevelStage, stage) != stage) record.Save();
}

}  // namespace

void RunningGameStore::Store(const GameManager& manager, DailyChallengeData* day) {
    const GameRef* game = manager.GetGameRef();
    // The tutorial's flag clears with its last step, while its board is still on screen.
    if (!game || game->IsTutorialGame || ZoTutorialController::IsTutorialPlaying()) return;

    auto& profile = flow::Profile();
    if (manager.IsDailyMode()) {
        if (!day || manager.IsEndGame) return;
        day->Save(manager.GetGameJson(), profile.dailyTargetScore,
                  profile.GameplaySaved.ScoreModeCurrentScore, profile.GetStageMultiplier(GameMode::Score));
        DailyChallengeSave::Ins().Save();
        return;
    }
    profile.lastGamePlay = manager.GetGamePlay();
    if (manager.CurrenGameMode == GameMode::Score) {
        const int stage = profile.GetStage(GameMode::Score);
        if (manager.IsEventMode()) StoreStage(Kavrin::SpecialEventProfiler::Ins(), stage);
        if (manager.IsJourneyMode()) StoreStage(Kavrin::JourneyProfileData::Ins(), stage);
    }
    if (!manager.IsEndGame)
        SaveUtils::SaveGame(profile.SaveGameBoard, manager.GetGameplayKey(), manager.GetGameJson());
}

void RunningGameStore::Load(GameManager& manager, DailyChallengeData* day) {
    if (!manager.GetGameRef()) return;
    if (!manager.IsDailyMode()) {
        manager.LoadGame(flow::Profile().GetSaveGamePlay(manager.GetGameplayKey()));
        return;
    }
    if (!day) return;
    // Every attempt at a day starts from the board that its first attempt was dealt.
    const bool startsOver = day->IsEndGame || day->IsNew();
    const bool inProgress = !startsOver && DailyChallengeData::HoldsBoard(day->jDataCurrent);
    manager.LoadGame((inProgress ? day->jDataCurrent : day->jDataInit).value_or(""));
    if (startsOver) day->Reset();
}

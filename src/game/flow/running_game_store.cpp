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

// A journey or event score level keeps its stage in that level's record. Answers the record when the stage
// placed there has moved.
Kavrin::UserData* PlaceStage(const GameManager& manager) {
    if (manager.CurrenGameMode != GameMode::Score) return nullptr;
    const int stage = flow::Profile().GetStage(GameMode::Score);
    const auto place = [stage](auto& record) -> Kavrin::UserData* {
        return std::exchange(record.CurLevelStage, stage) != stage ? &record : nullptr;
    };
    if (manager.IsEventMode()) return place(Kavrin::SpecialEventProfiler::Ins());
    if (manager.IsJourneyMode()) return place(Kavrin::JourneyProfileData::Ins());
    return nullptr;
}

// Answers the record other than the profile that the placing has changed.
Kavrin::UserData* PlaceBoard(const GameManager& manager, DailyChallengeData* day) {
    const GameRef* game = manager.GetGameRef();
    // The tutorial's flag clears with its last step, while its board is still on screen.
    if (!game || game->IsTutorialGame || ZoTutorialController::IsTutorialPlaying()) return nullptr;

    auto& profile = flow::Profile();
    if (manager.IsDailyMode()) {
        if (!day || manager.IsEndGame) return nullptr;
        day->Save(manager.GetGameJson(), profile.dailyTargetScore,
                  profile.GameplaySaved.ScoreModeCurrentScore, profile.GetStageMultiplier(GameMode::Score));
        return &DailyChallengeSave::Ins();
    }
    profile.lastGamePlay = manager.GetGamePlay();
    Kavrin::UserData* moved = PlaceStage(manager);
    if (!manager.IsEndGame)
        SaveUtils::SaveGame(profile.SaveGameBoard, manager.GetGameplayKey(), manager.GetGameJson());
    return moved;
}

}  // namespace

void RunningGameStore::Place(const GameManager& manager, DailyChallengeData* day) {
    PlaceBoard(manager, day);
}

void RunningGameStore::Store(const GameManager& manager, DailyChallengeData* day) {
    if (Kavrin::UserData* changed = PlaceBoard(manager, day)) changed->Save();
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

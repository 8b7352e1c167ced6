#pragma once

struct DailyChallengeData;
class GameManager;

/// Where the running board is kept: a daily challenge's in its day's record, any other in the profile's slot
/// for its kind of play. Without a game on screen nothing is stored and nothing is loaded.
namespace RunningGameStore {

/// Leaves it to the caller to save the profile.
void Store(const GameManager& manager, DailyChallengeData* day);
void Load(GameManager& manager, DailyChallengeData* day);

}  // namespace RunningGameStore

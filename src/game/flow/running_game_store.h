#pragma once

struct DailyChallengeData;
class GameManager;

/// Where the running board is kept: a daily challenge's in its day's record, any other in the profile's slot
/// for its kind of play. Without a game on screen nothing is stored and nothing is loaded.
namespace RunningGameStore {

/// Puts the board into its slot, beside the score and the stage that go with it, and writes nothing: the
/// next write of the record that holds the slot takes them together.
void Place(const GameManager& manager, DailyChallengeData* day);
/// Places the board and writes the day's record, or the journey's or the event's when its stage has moved.
/// Leaves it to the caller to save the profile.
void Store(const GameManager& manager, DailyChallengeData* day);
void Load(GameManager& manager, DailyChallengeData* day);

}  // namespace RunningGameStore

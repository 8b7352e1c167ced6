/*
 * Routes reads and writes of the current score to one of several counters, chosen at each call
 * from the kind of play that PlayLink reports, and gives access to the copy kept in the profile.
 * Getter and setter share one choice, so a score that was set is read back only while the kind of
 * play stays the same.
 */
#include "data/types/user_info.h"

#include "data/links.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "data/store/local_data.h"
#include "data/store/record_fields.h"

namespace {

using Counter = int UserInfo::*;

Counter ScoreCounter() {
    switch (Kavrin::PlayLink::Get().CurrentPlay()) {
        case GamePlay::Journey: return &UserInfo::ScoreJourneyModeCurrentScore;
        case GamePlay::SpecialEvent: return &UserInfo::ScoreEventModeCurrentScore;
        default: return &UserInfo::ScoreModeCurrentScore;
    }
}

// Journey play has a score counter of its own but no block counter, so it falls to the plain one
// here.
Counter BlockCounter() {
    return Kavrin::PlayLink::Get().CurrentPlay() == GamePlay::SpecialEvent
               ? &UserInfo::BlockEventModeCurrentScore
               : &UserInfo::BlockModeCurrentScore;
}

}  // namespace

int UserInfo::CurrentScore() const {
    return this->*ScoreCounter();
}

void UserInfo::SetCurrentScore(int score) {
    this->*ScoreCounter() = score;
}

int UserInfo::CurrentBlockScore() const {
    return this->*BlockCounter();
}

void UserInfo::SetCurrentBlockScore(int score) {
    this->*BlockCounter() = score;
}

void UserInfo::Save(const UserInfo& info) {
    auto& profile = Kavrin::UserProfileData::Ins();
    // Must come before the saving, which is handed the profile and not `info`.
    profile.GameplaySaved = info;
    Kavrin::LocalData::SaveTogether(
        {&profile, &DailyChallengeSave::Ins(), &Kavrin::SpecialEventProfiler::Ins()});
}

UserInfo& UserInfo::LoadDataClassic() {
    // A live reference: changes through it alter the profile in memory at once, but this call
    // writes nothing.
    return Kavrin::UserProfileData::Ins().GameplaySaved;
}

void UserInfo::ListFields(RecordFields& field) {
    field.Counter("NumAdds", NumAdds);
    field.Counter("NumHints", NumHints);
    field("ClassicBestScore", ClassicBestScore);
    field.Counter("ClassicCurrentScore", ClassicCurrentScore);
    field.Counter("ScoreModeCurrentScore", ScoreModeCurrentScore);
    field.Counter("ScoreJourneyModeCurrentScore", ScoreJourneyModeCurrentScore);
    field.Counter("ScoreEventModeCurrentScore", ScoreEventModeCurrentScore);
    field.Counter("BlockModeCurrentScore", BlockModeCurrentScore);
    field.Counter("BlockEventModeCurrentScore", BlockEventModeCurrentScore);
}

// Whatever a stored record holds, loading it gives one that the rules can work on and that is stored stably.

#include <cstdint>
#include <cstdlib>

#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/save_utils.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "data/store/record_fields.h"
#include "support/local_run.h"

namespace {

// An abort ends the process, which libFuzzer reports as a crash together with the input.
void Require(bool condition) {
    if (!condition) std::abort();
}

template <class Record>
Record Load(std::string_view text) {
    Record record;
    // The answer is ignored: a refused text must still leave a record that OnLoad can work on.
    RecordFields::FromJson(text, record);
    record.OnLoad();

    const std::string stored = RecordFields::ToJson(record);
    Record again;
    // Compares the second storing with the first, not with the input, since OnLoad may have
    // changed values and the input may be laid out differently.
    Require(RecordFields::FromJson(stored, again) && RecordFields::ToJson(again) == stored);
    return record;
}

// Takes a copy and drops the results: the calls have to return without a crash whatever the
// profile holds.
void Use(Kavrin::UserProfileData profile) {
    profile.CheckResetScore();
    profile.SetCurrentGoalScore(profile.GetNextGoalType(profile.GetGoalType()), true);
    profile.GetStageScore(GameMode::Score);
    profile.SetHighestStageIsUsedInGame(GamePlay::SpecialEvent);
    profile.GetHighestStage();
    profile.GetDailyTargetScore();
    profile.CheckUnlockJourney();
    profile.IsOutOfTimeJourney();
    profile.PlayJourneyLevel(profile.journeyLevelToPlay);
    profile.CollectGem(0);
    profile.CollectBadge(0, "");
    profile.GetAwardsInfoByQuarter(1, 2026);
    profile.UpdateGemSpriteIndex();
    profile.UpdateBlockSpriteIndex();
    profile.GetSaveGamePlay(SaveUtils::SlotKey(GamePlay::None));
    profile.ToJson();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static LocalRun run;
    if (!run.runtime) run.Start();
    engine::Service<engine::Trace>().entries.clear();

    const std::string text(data, data + size);
    // Compacting what is compact already must change nothing. A text that Compact refuses is
    // skipped.
    if (const auto compact = stored_text::Compact(text)) Require(stored_text::Compact(*compact) == compact);
    // The same text is read as five kinds of record, so the fields of one reach the readers of the
    // others.
    Use(Load<Kavrin::UserProfileData>(text));
    Load<Kavrin::JourneyProfileData>(text);
    Load<Kavrin::SpecialEventProfiler>(text).GetLastBadgeSprite();
    Require(Load<Kavrin::ThemeProfileData>(text).GetCurrentThemeData() != nullptr);
    Load<DailyChallengeSave>(text);
    return 0;
}

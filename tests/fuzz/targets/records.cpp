// Whatever a stored record holds, loading it gives one that is stored stably and that the game can be played
// on. A record ignores the members that it does not know, so one input stands for all five.

#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/save_utils.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "data/store/record_fields.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/tour.h"
#include "game/board/board_document.h"
#include "game/board/board_notation.h"

namespace {

using namespace Kavrin;
using nlohmann::json;

/// A player with something in every list, in the middle of every kind of game.
constexpr const char* UNDER_WAY = R"({
    "IsFirstLogin": false, "IsTutorial": false, "firstTutorial": false, "IsAutoCheckLanguage": true,
    "ShowedAchievementLeaderboardAnnouncement": true, "CurrentTutMechanic": "IsTutBlock,IsTutGem,IsTutIce",
    "dailyTutorialPanel": true, "checkHandHint": 2, "checkBooster": 3, "State": 2, "ThemeUnlocked": [0, 1],
    "Score": [20, 20, 30, 30, 90], "ListScoreOrder": [{"Type": "Day", "IsShown": false}],
    "lastLoginDate": "2026-03-05T10:00:09", "FirstTimeLogin": "2024-02-29T00:00:00",
    "GameplaySaved": {"NumAdds": 2, "NumHints": 2},
    "totalWinDaily": 2, "listWinDaily": ["4/3/2026"], "dailyTargetScoresForceDefault": [9],
    "isUnlockJourney": true, "inProgress": true, "journeyLevelToPlay": 4, "IsNewGame": false, "CurGameMode": "Gem",
    "currentJourneyStartTime": "2026-03-04T10:00:00.0000000", "currentJourneyEndTime": "2026-03-09T10:00:00.0000000",
    "DayInYearToRefreshRemindJourney": 64, "ForceGemAmount": [1, 1], "ScoreModeTargetSaved": 9,
    "gemModeInfo": {"GemData": [{"Key": 0, "Value": 2}, {"Key": 1, "Value": 1}]},
    "gemCollected": {"GemData": [{"Key": 1, "Value": 1}]},
    "gemRemain": {"GemData": [{"Key": 0, "Value": 2}, {"Key": 1, "Value": 0}]},
    "awardsInfo": [
        {"acquiredTime": "2024-02-29T00:00:00", "journeyIndex": 0, "numberOfBadges": 1, "SpecialEventId": ""},
        {"acquiredTime": "2026-03-05T10:00:09", "journeyIndex": -1, "numberOfBadges": 2, "SpecialEventId": "harvest_fair"}],
    "CurEventPlaying": "lantern_night", "CurLevelPlaying": 2, "NumLevel": 12, "ListBadgePosition": [2, 7],
    "ListBadgeUnlocked": [{"EventID": "lantern_night", "NumBadgeUnlocked": 0, "BadgeUnlockedAtJourneyCollection": -1}]
})";

// Gives the members of a record as it is constructed, without OnLoad having run, in a form that
// Seed can merge.
json Defaults(UserData&& record) {
    return json::parse(RecordFields::ToJson(record));
}

// Puts the members of all five records side by side in one flat object. Later steps overwrite
// earlier ones: first the daily challenges, then the other four records, then UNDER_WAY on top.
json Seed() {
    const std::string board = BoardDocument{ParseBoard({"g5:0 g5:0 1 2 3 7 4 4 8"}), 2}.ToText();
    DailyChallengeSave dailies;
    // The key is the year times 100 plus the month: 2026 * 100 + 3 = 202603. The reference points
    // into dailies, so both days below have to be filled in before dailies is handed to Defaults.
    MonthYearChallenge& march =
        dailies.MonthYearChallenges[202603] = {.DayMax = 31, .Year = 2026, .Month = 3};
    // Day 4 is finished and day 5 has a board under way, so the month holds a day in either state.
    march.GetOrCreateChallengeData(4).IsCompleted = true;
    march.GetOrCreateChallengeData(5).Init(BoardDocument{ParseBoard({"5 5 1 9"}), 2}.ToText(), 30, 9, 1);

    json seed = Defaults(std::move(dailies));
    for (const json& record : {Defaults(UserProfileData()), Defaults(JourneyProfileData()),
                               Defaults(SpecialEventProfiler()), Defaults(ThemeProfileData())}) {
        // Replaces whole members, so where two records share a name, the later record's value
        // stays.
        seed.update(record);
    }
    // Unlike update, merge_patch descends into nested objects: GameplaySaved gets its NumAdds and
    // NumHints from the patch and keeps its other defaults. Arrays are still replaced whole.
    seed.merge_patch(json::parse(UNDER_WAY));
    // Has to follow the patch, since both members are copies of the patched gemModeInfo.
    seed["GemEventSave"] = {{"gemModeInfo", seed["gemModeInfo"]}, {"gemRemain", seed["gemModeInfo"]}};
    for (const GamePlay play : {GamePlay::None, GamePlay::Journey, GamePlay::SpecialEvent}) {
        seed["SaveGameBoard"].push_back({{"mode", SaveUtils::SlotKey(play)}, {"save", board}});
    }
    return seed;
}

// Loads the text as one kind of record, lets OnLoad put it in order, and then checks that storing
// is stable: the stored text is loaded into a fresh record, which has to give the same text again.
// The first FromJson may turn the text down; its result is ignored, and the record is used in
// whatever state that leaves it.
template <class Record>
Record Reload(std::string_view text) {
    Record record;
    RecordFields::FromJson(text, record);
    // Runs before the record is stored, so that the comparison covers what OnLoad has changed.
    record.OnLoad();

    const std::string stored = RecordFields::ToJson(record);
    Record again;
    // The comparison is reached once the stored text has loaded, so a refusal and a difference
    // both fail the requirement.
    Require(RecordFields::FromJson(stored, again) && RecordFields::ToJson(again) == stored,
            "a saved record to load as it was");
    return record;
}

// Calls what a game would ask of a profile, one after the other, and drops the answers. The
// profile is taken by value, so what these calls change stays in this copy.
void Use(UserProfileData profile) {
    profile.CheckResetScore();
    profile.SetCurrentGoalScore(profile.GetNextGoalType(profile.GetGoalType()), true);
    profile.GetStageScore(GameMode::Score);
    profile.SetHighestStageIsUsedInGame(GamePlay::SpecialEvent);
    profile.GetHighestStage();
    profile.GetDailyTargetScore();
    profile.CheckUnlockJourney();
    profile.IsOutOfTimeJourney();
    // Passes the level number as the input left it, however odd, and not one chosen here.
    profile.PlayJourneyLevel(profile.journeyLevelToPlay);
    profile.CollectGem(0);
    profile.CollectBadge(0, "");
    profile.GetAwardsInfoByQuarter(1, 2026);
    profile.UpdateGemSpriteIndex();
    profile.UpdateBlockSpriteIndex();
    profile.GetSaveGamePlay(SaveUtils::SlotKey(GamePlay::None));
    profile.ToJson();
}

class Records final : public FuzzTarget {
    std::vector<std::string> Seeds() const override {
        json plain = Seed();
        // Differs from the first seed in these three members, so a tour can also start from a
        // score level that has not been begun.
        plain.update({{"IsNewGame", true}, {"CurGameMode", "Score"}, {"journeyLevelToPlay", 12}});
        // Members that do not fit their fields, which the game keeps aside and reads around.
        json misfits = Seed();
        // A number stands for an object, a number for a text, a text for a list and a text for a
        // number.
        misfits.update(
            {{"GameplaySaved", 5}, {"CurrentTutMechanic", 7}, {"Score", "high"}, {"State", "Open"}});
        return {Seed().dump(), plain.dump(), misfits.dump()};
    }

    bool OnLoad(const std::string& text) override {
        // The same text goes through all five record types in turn, whether or not it is accepted
        // in the end.
        Use(Reload<UserProfileData>(text));
        Reload<JourneyProfileData>(text);
        Reload<SpecialEventProfiler>(text).GetLastBadgeSprite();
        Require(Reload<ThemeProfileData>(text).GetCurrentThemeData() != nullptr, "a theme");
        Reload<DailyChallengeSave>(text);

        const auto compact = stored_text::Compact(text);
        // Compacting twice has to equal compacting once. If the second pass refused the text, the
        // empty result would differ from the first and fail as well.
        Require(!compact || stored_text::Compact(*compact) == compact, "a compact text to stay as it is");
        // An input counts as accepted when its compact form is an object; a list such as [1] has
        // been through all the checks above but does not count.
        return compact && compact->starts_with('{');
    }

    void OnPlay(const std::string& text) override {
        Tour tour(text);
        // SeedProfile is not called: the input itself is the profile, and it is written under each
        // record's name.
        for (const char* record : {"UserProfileData", "JourneyProfileData", "SpecialEventProfiler",
                                   "ThemeProfileData", "DailyChallengeSave"}) {
            tour.data.Write(record, text);
        }
        tour.SetRemote({{"SpecialEvent", Tour::RunningEvent()}});
        tour.excused = {"do not fit"};
        tour.Take();
    }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeRecordsTarget() {
    return std::make_unique<Records>();
}

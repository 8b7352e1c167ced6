/*
 * Checks how records get to the stored preferences and back: first creation, round trips, moving
 * in older files, repair of damaged text and the moments at which saving happens. Records are
 * loaded on first access, so a test places its text or file before it touches the record. Stored
 * text is compared directly where its form matters. The last part covers the regular saving pass,
 * board slots and limits on damaged numbers.
 */
#include "data/store/local_data.h"

#include "data/data_test.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/save_utils.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"
#include "data/store/new_profile.h"
#include "data/store/save_game.h"
#include "engine/base/log.h"
#include "support/forwarding_preferences.h"

namespace Kavrin {
namespace {

using namespace testing;

struct LocalDataTest : DataTest {
    static std::string Stored() { return SaveGame::StoredText("UserProfileData"); }
    // Preferences are addressed by folder and record name, while StoredText takes just the name.
    std::string Key() const { return folder.string() + "/UserProfileData"; }
};

TEST_F(LocalDataTest, NewRecordsAreWrittenAtOnceInTheirStoredForm) {
    EXPECT_EQ(&Profile(), &Profile());
    // Nothing has called Save yet; the first access has already written the default text.
    EXPECT_EQ(Store().GetString(Key()), NEW_PROFILE);

    const auto stored = [](const UserData& record) { return SaveGame::StoredText(record.Name()); };
    // The expected texts fix the order of the members, the byte order mark in front and the type
    // name at the end, so adding or moving a member shows up here.
    EXPECT_EQ(stored(ThemeProfileData::Ins()),
              "\uFEFF"
              R"({"State":1,"CurrentTheme":0,"DefaultTheme":0,"CountNextState":0,"NewGameCount":0,)"
              R"("ThemeUnlocked":[0],"$type":"Kavrin.ThemeProfileData"})");
    EXPECT_EQ(stored(JourneyProfileData::Ins()),
              "\uFEFF"
              R"({"LevelDesignScore":0,"LevelDesignGem":0,"LevelDesignBlock":0,"CurGameMode":"Classic",)"
              R"("CurSubGameMode":"None","ScoreModeTargetSaved":0,"CurLevelStage":1,"IsNewGame":true,)"
              R"("IsNeedRemindShowUnlockJourney":false,"DayInYearToRefreshRemindJourney":0,)"
              R"("TimeDistanceAddRow":0.0,"$type":"Kavrin.JourneyProfileData"})");
    EXPECT_EQ(stored(SpecialEventProfiler::Ins()),
              "\uFEFF"
              R"({"ListBadgeUnlocked":[],"CurLevelPlaying":0,"NumLevel":0,"CurEventPlaying":"",)"
              R"("ListBadgePosition":[],"IsNewGame":true,"CurGameMode":"Classic","CurSubGameMode":"None",)"
              R"("ScoreModeTargetSaved":0,"CurLevelStage":1,"DayInYearToRefreshRemindJourney":0,)"
              R"("$type":"Kavrin.SpecialEventProfiler"})");
    EXPECT_EQ(stored(DailyChallengeSave::Ins()),
              "\uFEFF"
              R"({"MonthYearChallenges":{},"$type":"DailyChallengeSave"})");
}

TEST_F(LocalDataTest, APlayedProfileRoundTripsByteForByte) {
    // The values are ones that easily change on the way through text: letters outside ASCII, a
    // line break, part of a second, a third as a double and 0.7 as a float.
    Profile().TabToOpen = "Hành trình\n";
    Profile().lastLoginDate = clock->Now().AddSeconds(0.25);
    Profile().TimeDistanceAddRow = 1.0 / 3;
    Profile()._contentPosition.y = 0.7f;
    Profile().ForceGemAmount = {1, 0, 2};
    Profile().FirstUserBooster[1] = false;
    Profile().SetTutMechanicIsShowed(TutorialMechanicFlags::IsTutGem, true);
    Profile().AddScoreType(ScoreType::Week, true);
    Profile().CollectBadge(-1, "lantern_night");
    for (const int gem : {2, 0, 2}) Profile().CollectGem(gem);
    // The board is itself JSON, stored as a string inside the profile, so its quotes have to be
    // escaped and restored.
    SaveUtils::SaveGame(Profile().SaveGameBoard, "GameData_None", R"({"board":[],"NumAdd":3})");
    const std::string before = Stored();

    Restart();
    EXPECT_EQ(Profile().gemCollected.Count(2), 2);
    // With the text deleted, the comparison can only read what the Save after the restart wrote.
    Store().DeleteKey(Key());
    Profile().Save();
    EXPECT_EQ(Stored(), before);
}

TEST_F(LocalDataTest, AnOlderFileIsMovedInOnceAndRepaired) {
    // Each member is damaged in its own way: unknown, of the wrong type, null, too short or out of
    // range. The expectations below show that one bad member does not cost the others.
    const std::string older =
        R"({ "soundOn": false, "Retired": [1, 2.50], "totalWinDaily": "many", "Score": null,
        "HighestStage": [5, 6, 7], "HighestStageUsedInGame": [5], "LevelStageMode": [], "FirstUserBooster": [false],
        "journeyLevelToPlay": -4, "currentJourneyEvent": 900, "Language": null, "GameplaySaved": {"NumHints": 9} })";
    WriteFile("UserProfileData", older);
    WriteFile("ThemeProfileData", R"({"CurrentTheme": 99, "DefaultTheme": -1, "State": 2})");

    EXPECT_FALSE(Profile().soundOn);
    // The member the profile does not know is kept in its place. The text is written compactly, so
    // 2.50 becomes 2.5, and it has no byte order mark because the file had none.
    EXPECT_THAT(Stored(), StartsWith(R"({"soundOn":false,"Retired":[1,2.5],)"));
    EXPECT_EQ(Profile().totalWinDaily, 0);
    EXPECT_EQ(Profile().GameplaySaved.NumHints, 9);
    EXPECT_EQ(Profile().Language, "English");
    EXPECT_THAT(Profile().Score, ElementsAre(0, 0, 0, 0, 0));
    // Short lists are filled up at the end with a value that depends on the list: 0 for stages, -1
    // for stages used in the game and true for boosters.
    EXPECT_THAT(Profile().HighestStage, ElementsAre(5, 6, 7, 0));
    EXPECT_THAT(Profile().HighestStageUsedInGame, ElementsAre(5, -1, -1, -1));
    EXPECT_THAT(Profile().FirstUserBooster, ElementsAre(false, true, true, true, true, true));
    EXPECT_EQ(Profile().GetStage(GameMode::Score), 1);
    EXPECT_EQ(Profile().journeyLevelToPlay, 1);
    // Numbers out of range are pulled to the nearest end, so 900 becomes 5 and the level -4
    // becomes 1.
    EXPECT_EQ(Profile().currentJourneyEvent, 5);
    EXPECT_EQ(ThemeProfileData::Ins().CurrentTheme + ThemeProfileData::Ins().DefaultTheme, 0);

    Profile().SwitchSound();
    Restart();
    // The file still says false, so reading true proves that the second start takes the stored
    // text and does not move the file in again.
    EXPECT_TRUE(Profile().soundOn);
    EXPECT_EQ(FileBytes("UserProfileData"), older);
}

TEST_F(LocalDataTest, BestsArePaddedToTheFivePeriodsAndWhatLiesBeyondIsKeptButNotRead) {
    using enum ScoreType;
    // Stored, as loaded, the first goal and the one after the all-time best.
    const std::vector<std::tuple<std::vector<int>, std::vector<int>, ScoreType, ScoreType>> cases = {
        {{7}, {7, 0, 0, 0, 0}, Day, Day},
        {{0, 0, 0, 0, 0, 30, 30}, {0, 0, 0, 0, 0, 30, 30}, None, AllTime},
        {{10, 20, 30, 40, 50, 60}, {10, 20, 30, 40, 50, 60}, Day, AllTime},
    };
    for (const auto& [stored, loaded, goal, afterAllTime] : cases) {
        Store().SetString(Key(), nlohmann::json{{"Score", stored}}.dump());
        // The run is killed, not closed, because quitting writes records and could replace the
        // text just placed.
        Kill();
        Start();
        EXPECT_EQ(Profile().Score, loaded);
        EXPECT_EQ(Profile().GetGoalType(), goal);
        // With the single best 7, the padded all-time best is 0 and Day comes next. In the third
        // case the all-time best is 50 and the 60 behind it must not be taken as a further goal.
        EXPECT_EQ(Profile().GetNextGoalType(AllTime), afterAllTime);
        Profile().Save();
        EXPECT_THAT(Stored(), HasSubstr(R"("Score":)" + nlohmann::json(loaded).dump()));
    }
}

TEST_F(LocalDataTest, EveryUnreadableTextIsKeptBeforeTheDefaultsReplaceIt) {
    // The first text breaks off in the middle, the second is valid JSON but not an object; both
    // count as unreadable.
    for (const char* text : {"{\"Score\":[9000", "[]"}) {
        Store().SetString(Key(), text);
        Kill();
        Start();
        EXPECT_TRUE(Profile().IsTutorial);
        EXPECT_EQ(Stored(), NEW_PROFILE);
    }
    EXPECT_EQ(Store().GetString(Key() + ".unreadable"), "{\"Score\":[9000");
    // The second text gets a numbered name, so the first one kept is not overwritten.
    EXPECT_EQ(Store().GetString(Key() + ".unreadable-2"), "[]");
}

TEST_F(LocalDataTest, ATextWithMembersThatDoNotFitIsKeptAsideAndSaysSoInBothLogs) {
    // The text itself parses. One member fits and is used; a number in place of an object and two
    // unknown names fall back to their defaults.
    const std::string text =
        R"({"soundOn":false,"GameplaySaved":5,"CurrentGoalScoreType":"Never","CurrentTutMechanic":"Bogus"})";
    // The plain name is taken beforehand, which forces the copy to the name ending in -2.
    Store().SetString(Key() + ".unreadable", "kept before");
    Store().SetString(Key(), text);
    Kill();
    Start();
    EXPECT_FALSE(Profile().soundOn);
    EXPECT_EQ(Profile().GameplaySaved.NumHints, UserInfo().NumHints);
    EXPECT_EQ(Profile().CurrentGoalScoreType, ScoreType::AllTime);
    EXPECT_EQ(Profile().CurrentTutMechanic, TutorialMechanicFlags::None);
    // One message names every misfit and where the text was kept, but leaves out the folder's
    // path.
    const auto named =
        AllOf(HasSubstr("UserProfileData has members that do not fit"), HasSubstr(R"(key "GameplaySaved")"),
              HasSubstr(R"(key "CurrentGoalScoreType": unknown name)"),
              HasSubstr(R"(key "CurrentTutMechanic": unknown name)"),
              HasSubstr("kept as UserProfileData.unreadable-2"), Not(HasSubstr(folder.string())));
    EXPECT_THAT(Traced("error"), ElementsAre(named));
    EXPECT_THAT(log->lines, Contains(named));

    Profile().Save();
    Restart();
    EXPECT_FALSE(Profile().soundOn);
    // The save has replaced the misfits with valid values, so the next start has nothing to
    // report.
    EXPECT_THAT(Traced("error"), IsEmpty());
    EXPECT_EQ(Store().GetString(Key() + ".unreadable-2"), text);
    EXPECT_EQ(Store().GetString(Key() + ".unreadable"), "kept before");
}

TEST_F(LocalDataTest, AFailedSerialisationKeepsTheOldText) {
    // This byte is not valid UTF-8, so the JSON library refuses to write it. The setter saves by
    // itself, and the failure must leave the earlier text in place.
    Profile().SetTabToOpenNextTime("\xFF");
    EXPECT_EQ(Stored(), NEW_PROFILE);
    EXPECT_THAT(Traced("error"), ElementsAre(HasSubstr("UserProfileData was not saved")));
}

TEST_F(LocalDataTest, RecordsAreWrittenAtFocusPauseAndQuit) {
    // Tells whether a step writes the profile. The record is loaded before its text is read, and
    // the counter is changed so that there is something to write.
    const auto isWrittenBy = [](const engine::Action& step) {
        const std::string before = (Profile(), Stored());
        ++Profile().checkHandHint;
        step();
        return Stored() != before;
    };
    EXPECT_TRUE(isWrittenBy([this] { runtime->SetFocused(false); }));
    // Pausing must let the game store its board before the records are written, or the board would
    // be missing from the text.
    play->saveGame = [] { Profile().SaveGameBoard.push_back({"GameData_None", "the board"}); };
    EXPECT_TRUE(isWrittenBy([this] { runtime->SetPaused(true); }));
    EXPECT_THAT(Stored(), HasSubstr("the board"));
    // Resuming writes nothing, so the changed counter is still waiting when the focus returns and
    // is written then.
    EXPECT_FALSE(isWrittenBy([this] { runtime->SetPaused(false); }));
    EXPECT_TRUE(isWrittenBy([this] { runtime->SetFocused(true); }));
    runtime->SetFocused(false);
    runtime->SetPaused(true);
    EXPECT_TRUE(isWrittenBy([this] { runtime->Quit(); }));
}

/// Passes every call on, noting the records set and the commits.
struct WatchedPreferences final : ForwardingPreferences {
    using ForwardingPreferences::ForwardingPreferences;

    void SetString(std::string_view key, std::string_view value) override {
        // Keeps the part of the key behind the last slash, the record's name. Without a slash,
        // rfind gives npos, and adding one wraps to 0, which keeps the whole key.
        written.emplace_back(key.substr(key.rfind('/') + 1));
        ForwardingPreferences::SetString(key, value);
    }
    bool Save() override {
        ++commits;
        return ForwardingPreferences::Save();
    }

    /// What was written since the last call, and in how many commits.
    std::pair<std::vector<std::string>, int> Take() {
        return {std::exchange(written, {}), std::exchange(commits, 0)};
    }

    std::vector<std::string> written;
    int commits = 0;
};

TEST_F(LocalDataTest, EveryFiveMinutesTheRunningGameAndTheRecordsThatChangedAreWrittenInOneCommit) {
    // Records are written in the order in which they were first loaded.
    Profile();
    ThemeProfileData::Ins();
    JourneyProfileData::Ins();
    DailyChallengeSave::Ins();
    auto watching = std::make_shared<WatchedPreferences>(Store());
    WatchedPreferences& watched = *watching;
    // The watcher takes the place of the store after the four records have been loaded, so their
    // first writes are not in its notes.
    engine::Provide<platform::Preferences>(watching);
    using Written = std::pair<std::vector<std::string>, int>;
    // Moves the clock and then lets the run take a turn with an empty wait, so that a pass that
    // has come due can happen before the notes are taken.
    const auto writtenAfter = [&](double minutes) {
        clock->Advance(engine::TimeSpan::FromMinutes(minutes));
        Wait(0);
        return watched.Take();
    };
    // The running game saves the profile with its board, as the game's own save does.
    int boards = 0;
    play->saveGame = [&boards] {
        Profile().SaveGameBoard = {{"GameData_None", engine::Format("board {0}", ++boards)}};
        Profile().Save();
    };

    EXPECT_EQ(writtenAfter(4.9), Written());
    ++ThemeProfileData::Ins().NewGameCount;
    ++JourneyProfileData::Ins().CurLevelStage;
    // The two steps add up to 5.1 minutes. The game's own save and the pass share one commit, the
    // profile is listed once, and the unchanged daily record is left out.
    EXPECT_EQ(writtenAfter(0.2), Written({"UserProfileData", "ThemeProfileData", "JourneyProfileData"}, 1));
    EXPECT_THAT(Stored(), HasSubstr("board 1"));
    EXPECT_THAT(SaveGame::StoredText("ThemeProfileData"), HasSubstr(R"("NewGameCount":1)"));
    EXPECT_THAT(SaveGame::StoredText("JourneyProfileData"), HasSubstr(R"("CurLevelStage":2)"));

    // Without a game, a pass in which nothing changed writes nothing.
    play->saveGame = [] {};
    DailyChallengeData& today = DailyChallengeSave::Ins().GetOrCreateChallengeData(clock->Now());
    // Drops the notes of creating the day. That the next pass writes nothing shows that the new
    // entry was already stored.
    watched.Take();
    EXPECT_EQ(writtenAfter(6), Written());
    // A change deep inside a record is found as well, and the pass's timer starts again.
    today.ScoreAchieved = 7;
    EXPECT_EQ(writtenAfter(4.9), Written());
    EXPECT_EQ(writtenAfter(0.2), Written({"DailyChallengeSave"}, 1));

    // A save of every record restarts it too.
    ++Profile().checkHandHint;
    runtime->SetFocused(false);
    EXPECT_EQ(watched.Take().second, 1);
    ++Profile().checkHandHint;
    EXPECT_EQ(writtenAfter(4.9), Written());
    EXPECT_EQ(writtenAfter(0.2), Written({"UserProfileData"}, 1));
}

TEST_F(LocalDataTest, BoardsLiveInSlotsNamedAfterTheKindOfPlay) {
    auto& slots = Profile().SaveGameBoard;
    EXPECT_EQ(SaveUtils::GetNumAdd(GamePlay::None), -1);
    // Unreadable text and a count given as text both answer -1, the same as a slot that does not
    // exist; just a real number is returned.
    for (const auto& [board, adds] : std::map<std::string, int>{
             {"{", -1}, {R"({"NumAdd":"3"})", -1}, {R"({"board":[],"NumAdd":3})", 3}}) {
        SaveUtils::SaveGame(slots, SaveUtils::SlotKey(GamePlay::None), board);
        EXPECT_EQ(SaveUtils::GetNumAdd(GamePlay::None), adds);
    }
    // Three saves under one key leave one slot, as each replaces the text before it.
    EXPECT_THAT(slots, ElementsAre(Field(&SaveGameMode::mode, "GameData_None")));

    Profile().RestartNewGame(GameMode::Classic);
    // Restarting the game does not remove the board; that takes DeleteSave, which empties the text
    // but keeps the slot in the list.
    EXPECT_TRUE(SaveUtils::IsSaved(slots, GamePlay::None));
    SaveUtils::DeleteSave(slots, GamePlay::None);
    EXPECT_FALSE(SaveUtils::IsSaved(slots, GamePlay::None));
    EXPECT_THAT(Stored(), HasSubstr(R"([{"mode":"GameData_None","save":""}])"));
}

TEST_F(LocalDataTest, AnAwardWithoutAnEventIdKeepsItsNull) {
    // A null and an absent identifier are both written as null, while an empty one stays empty, so
    // the two are not merged.
    WriteFile("UserProfileData", R"({"awardsInfo": [{"SpecialEventId": null}, {"SpecialEventId": ""}, {}]})");
    Profile().Save();
    EXPECT_THAT(Stored(),
                ContainsRegex(R"("SpecialEventId":null.*"SpecialEventId":"".*"SpecialEventId":null)"));
}

TEST_F(LocalDataTest, DamagedCountersLeaveRoomToCountAndAMisfitIsLogged) {
    std::vector<std::string> lines;
    // The listener is attached before the first access to the profile, because loading it is what
    // logs the misfit.
    engine::Global<engine::Log>().OnLine.Connect(
        *runtime, [&](auto, const std::string& line) { lines.push_back(line); });
    WriteFile("UserProfileData", R"({"totalWinDaily": -2147483648, "soundOn": 3, "Score": [2147483647],
        "GameplaySaved": {"ClassicCurrentScore": 2147483647},
        "gemRemain": {"GemData": [{"Key": 2147483647, "Value": 1}]}})");
    EXPECT_EQ(Profile().totalWinDaily, 0);
    // A counter is cut to a thousand million, which leaves more than as much again before an int
    // overflows. The best score below keeps its full value, and the gem entry with the huge key is
    // dropped.
    EXPECT_EQ(Profile().GameplaySaved.ClassicCurrentScore, 1'000'000'000);
    EXPECT_EQ(Profile().Score[0], 2147483647);
    EXPECT_FALSE(Profile().gemRemain.GemData);
    EXPECT_THAT(lines, Contains(HasSubstr(R"("soundOn": expected true or false)")));
    // The listener writes to a local vector and is tied to the runtime, so the run is closed while
    // the vector still exists.
    Close();
}

}  // namespace
}  // namespace Kavrin

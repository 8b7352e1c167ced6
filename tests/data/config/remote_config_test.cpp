/*
 * Takes the remote settings through whole application runs: fetch, activation, and reads that fall
 * back to a built-in table when a value is missing or unusable. Restart begins a new run that
 * keeps what was saved, and Fetch carries that run through its fetch, so anything a run should
 * find must be in place before them. Results are read through GameConfig, the recorded advertising
 * services and the log. The last tests cover the table itself and the dated events configured
 * through it.
 */
#include "data/config/data_table.h"
#include "data/content/game_defines_data.h"
#include "data/data_test.h"
#include "data/defines.h"
#include "data/records/theme_profile_data.h"
#include "engine/assets/fields.h"
#include "platform/device.h"
#include "support/loopback_server.h"

namespace Kavrin {
namespace {

using engine::DateTime;
using Client = platform::RemoteConfigClient;
using Manager = Sorbel::FirebaseRemoteConfigManager;
using namespace RemoteDefines;
using namespace testing;
namespace Remote = Sorbel::RemoteConfig;
using RemoteConfigTest = DataTest;

// The dates arrive as text and CheckDate turns them into a verdict, so it has to run before the
// event is asked whether it is valid. The reference leads to the stored event, not to a copy.
SpecialEvent& AnnouncedEvent() {
    auto& event = Remote::GetValue<SpecialEvent>(SPECIAL_EVENT);
    event.CheckDate();
    return event;
}

TEST_F(RemoteConfigTest, TheFirstRunsFetchSucceedsOfflineAndEndsTheFirstLogin) {
    engine::Service<platform::Device>().SetNetworkReachable(false);
    Fetch();
    EXPECT_TRUE(Profile().NeedPlayTutStage);
    EXPECT_FALSE(ThemeProfileData::Ins().IsUnlocked());
    EXPECT_EQ(services->spacing, 90);
    // A first run waits 180 before the first advertisement and a later run 90, as the end of this
    // test shows.
    EXPECT_EQ(services->firstDelay, 180);
    // Both complaints of the table, about an unknown key and about a malformed one, begin with
    // these words. Their absence shows that the keys read on a first run are in the table.
    EXPECT_THAT(log->lines, Not(Contains(HasSubstr("Your key"))));
    EXPECT_EQ(engine::LoadAsset<DataTable>(DataTable::BUILT_IN_PATH)->GetAllValue().size(), 37);

    // Changes saved data between two runs: the second run must keep the finished tutorial as it is
    // and turn the pending theme into an unlocked one.
    Profile().NeedPlayTutStage = false;
    ThemeProfileData::Ins().State = ThemeProfileData::TUTORIAL_PENDING;
    Restart();
    Fetch();
    EXPECT_FALSE(Profile().NeedPlayTutStage);
    EXPECT_TRUE(ThemeProfileData::Ins().IsUnlocked());
    EXPECT_EQ(services->firstDelay, 90);
}

TEST_F(RemoteConfigTest, AServersValuesAreActivatedAndRemembered) {
    LoopbackServer server;
    server.Serve("/config", R"({"NumberOfPlus": 8, "ReviveConfig": {"daily": true, "journey": true}})");
    WriteFile("settings.json", nlohmann::json{{"remote_config_url", server.Url("/config")}}.dump());
    // The address is read from the settings file at the start of a run, so the file is written
    // first.
    Restart();
    // The server has not been asked yet, so these are the table's values.
    EXPECT_EQ(GameConfig::GetNumOfPlus(), 5);
    EXPECT_THAT(GameConfig::GetReviveDesiredModes(), SizeIs(4));
    Fetch();
    EXPECT_EQ(GameConfig::GetNumOfPlus(), 8);
    // The modes come back in the game's own order and not in that of the JSON, where daily stands
    // first.
    EXPECT_THAT(GameConfig::GetReviveDesiredModes(), ElementsAre(GamePlay::Journey, GamePlay::Daily));

    // An error status and a successful reply that is not JSON are treated alike: the 8 remembered
    // from the earlier run stays.
    for (const int status : {500, 200}) {
        server.Serve("/config", "<html>", status);
        Restart();
        Fetch();
        EXPECT_EQ(GameConfig::GetNumOfPlus(), 8);
    }

    // Until the new values are active the remembered ones answer, and JSON read meanwhile stays as it was
    // read.
    server.Serve("/config", R"({"NumberOfPlus": 2, "ReviveConfig": {}})");
    Restart();
    const auto& config = GameConfig::Instance();
    Manager::Ins().FirebaseInitialised();
    // Stops between the initial check and the end of the fetch, the stretch in which the old
    // values still have to answer. Waiting straight for the end would skip it.
    ASSERT_TRUE(WaitUntil([] { return Manager::Ins().IsCheckFireBaseCompleted(); }));
    EXPECT_EQ(GameConfig::GetNumOfPlus(), 8);
    EXPECT_TRUE(GameConfig::IsReviveEnabled());
    ASSERT_TRUE(WaitUntil([&config] { return config.IsFetchRemoteDone(); }));
    EXPECT_EQ(GameConfig::GetNumOfPlus(), 2);
    // Plain numbers follow the new values at once, but the revive settings were already read as an
    // object a few lines above and keep that state, even though the server now sends an empty
    // object.
    EXPECT_TRUE(GameConfig::IsReviveEnabled());
    Remote::FetchData();
    Wait(0.1);
    // One request for each of the four fetching runs. The extra FetchData in the same run sends
    // none.
    EXPECT_EQ(server.CountOf("/config"), 4);
}

TEST_F(RemoteConfigTest, AFetchThatDoesNotSucceedAppliesNothing) {
    // A client whose fetch call completes while its status still says pending. The callbacks run
    // inside the calls, the getters have no values to give, and an activation fails the test on
    // the spot.
    struct PendingClient : Client {
        void SetDefaults(const Defaults&, std::function<void()> done) override { done(); }
        void Fetch(std::function<void(TaskOutcome)> done) override { done(TaskOutcome::Completed); }
        void Activate(std::function<void()>) override { ADD_FAILURE(); }
        FetchInfo Info() const override { return {.status = FetchStatus::Pending}; }
        std::optional<std::int64_t> GetLong(std::string_view) const override { return {}; }
        std::optional<bool> GetBool(std::string_view) const override { return {}; }
        std::string GetString(std::string_view) const override { return {}; }
    };
    // Replaces the client before the fetch starts, so the whole run uses this one.
    engine::Provide<Client>(std::make_shared<PendingClient>());
    Fetch();
    EXPECT_TRUE(Profile().IsFirstLogin);
    // Nothing was applied: the advertising service has no spacing yet and the first login is not
    // over. Reads still work because they use the default, which the log reports.
    EXPECT_EQ(services->spacing, 0);
    EXPECT_TRUE(GameConfig::IsReviveEnabled());
    EXPECT_THAT(log->lines, IsSupersetOf({"KAVRIN: Latest Fetch call still pending.",
                                          "[remote] data from key=ReviveConfig is null!!! Using default"}));
}

TEST_F(RemoteConfigTest, ASecondGameConfigAppliesNothing) {
    GameConfig::Instance();
    Manager::Ins().FirebaseInitialised();
    // A second component of the same kind joins while the first is waiting for the fetch. The
    // success line may appear once, so the duplicate must not react to the result.
    engine::Node::Create("duplicate").Add<GameConfig>();
    Wait(0.1);
    EXPECT_EQ(services->firstDelay, 180);
    EXPECT_THAT(log->lines, Contains("Kavrin: GameConfig Fetch Success").Times(1));
}

TEST_F(RemoteConfigTest, OutOfRangeAndMalformedValuesGiveWayToTheTable) {
    // One bad value per setting: numbers below their range, words where a number or a yes or no
    // belongs, cut-off JSON, the wrong kind of JSON, and lists or entries without the content that
    // is needed.
    RestartWithRemote(R"({"NumberOfPlus": 0, "NumberHintWithRV": "lots", "TimeWaitToShowInterstitial": -5,
        "ConditionUnlockJourney": -2, "PlayPreDailyWithRV": "perhaps", "ReviveConfig": "{", "AudioAdSettings": [],
        "FB_Unlocked_Achievement": {"value": 3}, "TimeBetweenAddRow2": {"adFrequency": []},
        "NumbersPerStage": {"Data": []}, "NumbersPerStageJourney": {"Data": [{"ListNumberOnStage": []}]},
        "MatchingPairsHighestStage": {"PairOnHighestStages": [{"ListPairOnStage": {"array": [{"pair": 8}]}}]}})");
    EXPECT_EQ(GameConfig::GetNumOfPlus(), 5);
    EXPECT_EQ(GameConfig::GetNumHintReward(), 3);
    EXPECT_EQ(services->spacing, 90);
    EXPECT_EQ(GameConfig::GetConditionToUnlockJourney(), 0);
    EXPECT_TRUE(GameConfig::IsMustShowAdsToPlayPreDaily());
    EXPECT_EQ(GameConfig::GetReviveFreeContinue(), 1);
    EXPECT_TRUE(Remote::GetValueWithValid<AudioAdsSetting>(AUDIO_AD_SETTINGS).enable);
    // JSON of the wrong kind is logged by key before the default takes over.
    EXPECT_THAT(log->lines, Contains("[remote] data from key=AudioAdSettings format Json is not valid"));
    EXPECT_EQ(GameConfig::GetFBUnlockedAchievement().time, 24);
    EXPECT_EQ(Defines::Ins().TimePacingAddRow, 240);
    // The two keys fail differently, one with no bands and the other with a band whose list is
    // empty. Both end at the table's 36.
    for (const auto key : {NUMBERS_PER_STAGE, NUMBERS_PER_STAGE_JOURNEY}) {
        EXPECT_EQ(GameConfig::GetNumbersPerStage(key).GetNumberTile(0, 20), 36);
    }
    // Reads the table's own pair count for comparison, so the test does not depend on its number.
    // The remote entry gives 8 but no stage, and is not used.
    const auto* table =
        Remote::GetValueDefault<PairOnHighestStageData>(MATCHING_PAIRS_HIGHEST_STAGE).GetPairOnStageData(0);
    EXPECT_EQ(GameConfig::GetPairOnStage(1, -1), table->array.front().pair);
}

TEST_F(RemoteConfigTest, BandsAreChosenFromTheEnd) {
    // Set before the restart, because the pacing depends on how many days ago the player first
    // logged in.
    Profile().FirstTimeLogin = clock->Now().AddDays(-8.5);
    RestartWithRemote(R"({
        "MatchingPairsHighestStage": {"PairOnHighestStages": [{"FromHighestStage": 3,
            "ListPairOnStage": {"array": [{"stage": 1, "pair": 4}, {"stage": 3, "pair": 5}]}}]},
        "NumbersPerStage": {"Data": [
            {"FromHighestStage": 0, "ListNumberOnStage": [{"stage": 1, "number": 27}, {"stage": 5, "number": 30}]},
            {"FromHighestStage": 10, "ListNumberOnStage": [{"stage": 1, "number": 33}]}]},
        "TimeBetweenAddRow2": {"adFrequency": [{}, {"start_day": 3, "pacing": 120}, {"start_day": 7, "pacing": 0}]},
        "SupportStageClassic": {"Users": [{"UDID": "other", "Stage": 4}, {"UserPseudoID": "pseudo", "Stage": 9}]}})");
    // Stage 5 is past the last entry and takes its 5. Stage 2 lies between two entries and takes
    // neither neighbour's value.
    for (const auto& [stage, pairs] : std::map<int, int>{{1, 4}, {2, 2}, {5, 5}}) {
        EXPECT_EQ(GameConfig::GetPairOnStage(stage, 3), pairs);
    }
    const auto& numbers = GameConfig::GetNumbersPerStage(NUMBERS_PER_STAGE);
    // The first argument picks the band and the second the entry in it. (3, 6) stays in the band
    // from 0 and reaches the entry from 5, giving 30; (12, 2) is in the band from 10, giving 33;
    // (-1, 0) lies below everything and takes the first entry of the first band, 27.
    EXPECT_THAT(
        (std::array{numbers.GetNumberTile(3, 6), numbers.GetNumberTile(12, 2), numbers.GetNumberTile(-1, 0)}),
        ElementsAre(30, 33, 27));
    // 8.5 days reach the entry that starts on day 7, but its pacing of 0 does not count, so the
    // search goes on back to day 3 and its 120.
    EXPECT_EQ(Defines::Ins().TimePacingAddRow, 120);
    // An entry can match by either identifier. The first names another device, and the second
    // matches by its pseudo id.
    EXPECT_THAT(GameConfig::GetSupportClassicUser(), Pointee(Field(&SupportStageClassicUser::Stage, 9)));
}

TEST_F(RemoteConfigTest, ForcedDefaultsIgnoreWhatWasFetched) {
    RestartWithRemote(R"({"EnableUnexpectedAds": true})");
    EXPECT_TRUE(GameConfig::IsEnableUnexpectedAds("retry from lose dc"));
    // Takes effect on the next read, without a new run. The fetched value covered the place asked
    // about; the defaults differ by place, no for one and yes for the other.
    Manager::Ins().IsForceUsingRemoteDefault = true;
    EXPECT_FALSE(GameConfig::IsEnableUnexpectedAds("retry from lose dc"));
    EXPECT_TRUE(GameConfig::IsEnableUnexpectedAds("click add row"));
}

TEST_F(RemoteConfigTest, TheTableReadsItsTextsStrictly) {
    using enum TableEntry::ValueType;
    const DataTable table{{{{"A", Int, " +1 "},
                            {"A", Int, "2"},
                            {"B", Bool, "TRUE"},
                            {"C", Bool, "yes"},
                            {"D", Path, "missing.txt"}}}};
    // Of two entries with the same key the first answers a single read. Blanks around the number
    // and a plus sign are accepted.
    EXPECT_EQ(table.GetInt("A"), 1);
    // Keys are compared with their case. An unknown one is logged and gives -1.
    EXPECT_EQ(table.GetInt("a"), -1);
    EXPECT_TRUE(table.GetBool("B"));
    EXPECT_FALSE(table.GetBool("C"));
    EXPECT_THAT(log->lines, ElementsAre("Kavrin: Your key is not inited", "Kavrin: Your key is not bool"));
    // Gathered into a map the later duplicate wins, so A is 2 here and not 1. The text that is
    // neither true nor false becomes false, and the path entry, whose file is missing, is left
    // out.
    EXPECT_EQ(table.GetAllValue(), (Client::Defaults{{"A", 2}, {"B", true}, {"C", false}}));
}

TEST_F(RemoteConfigTest, AnEventIsComingOpenOrOverByItsDates) {
    SpecialEvent event;
    event.EventID = "fair";
    event.Enabled = true;
    event.StartDate = "20/03/2026 10:00:00";
    // Three ways to fail: another order of the parts, a day that April does not have, and a month
    // without its leading zero. The start date is fine, so one bad date is enough to make the
    // event invalid.
    for (const char* bad : {"2026-03-25 10:00:00", "31/04/2026 10:00:00", "25/3/2026 10:00:00"}) {
        event.EndDate = bad;
        event.CheckDate();
        EXPECT_FALSE(event.IsEventValid()) << bad;
    }
    event.EndDate = "25/03/2026 10:00:00";
    event.CheckDate();
    // Valid dates alone do not open the event: it stays disabled until the journey is unlocked.
    EXPECT_TRUE(event.IsForceDisable());
    Profile().isUnlockJourney = true;
    EXPECT_FALSE(event.IsForceDisable());

    // The announcement begins exactly 15 days before the start, that moment included. The event
    // itself is open strictly between its dates, so at the exact start it is neither coming nor
    // open, and at the exact end it is already over.
    const std::vector<std::tuple<DateTime, bool, bool>> cases = {{{2026, 3, 5, 9, 59}, false, false},
                                                                 {{2026, 3, 5, 10}, true, false},
                                                                 {{2026, 3, 20, 10}, false, false},
                                                                 {{2026, 3, 20, 10, 1}, false, true},
                                                                 {{2026, 3, 25, 10}, false, false}};
    for (const auto& [now, coming, open] : cases) {
        clock->Set(now);
        engine::TimeSpan left;
        EXPECT_EQ(event.IsInDateComingSoonEvent(left), coming) << now.ToString();
        EXPECT_EQ(event.IsInDateEvent(), open) << now.ToString();
    }
}

TEST_F(RemoteConfigTest, TheBundledEventsAreDatedFromTheFirstRun) {
    // The first run on 5 March puts the first event at the next midnight, for 14 days. The
    // following ones start 28 days apart, on 3 April and 1 May. On 20 March at 1:00 the first is
    // over, so the second is announced; by 2027 the third is kept although its dates are long
    // past.
    const std::vector<std::tuple<DateTime, int, const char*, const char*>> runs = {
        {{2026, 3, 5, 23}, 0, "06/03/2026 00:00:00", "20/03/2026 00:00:00"},
        {{2026, 3, 19, 23}, 0, "06/03/2026 00:00:00", "20/03/2026 00:00:00"},
        {{2026, 3, 20, 1}, 1, "03/04/2026 00:00:00", "17/04/2026 00:00:00"},
        {{2027, 1, 1}, 2, "01/05/2026 00:00:00", "15/05/2026 00:00:00"}};
    for (const auto& [now, index, start, end] : runs) {
        clock->Set(now);
        // A new run is needed after the clock is moved, because the event is chosen and dated
        // while a run starts.
        Restart();
        Fetch();
        EXPECT_TRUE(AnnouncedEvent().IsEventValid());
        // Events are numbered from 1, the index here from 0.
        EXPECT_EQ(GameDefinesData::Ins().GetIndexAtEvent(AnnouncedEvent().EventID), index + 1);
        EXPECT_EQ(AnnouncedEvent().StartDate, start);
        EXPECT_EQ(AnnouncedEvent().EndDate, end);
    }
    // A fetched event takes the place of the bundled one, even if it does no more than switch it
    // off.
    RestartWithRemote(R"({"SpecialEvent": {"Enabled": false}})");
    EXPECT_FALSE(AnnouncedEvent().IsEventValid());
}

}  // namespace
}  // namespace Kavrin

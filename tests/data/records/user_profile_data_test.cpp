/*
 * Checks the rules of the player profile: stages and best scores, daily wins, journeys, awards,
 * gems and tutorials. The tests change the profile through its own methods and then look at its
 * fields or at what reached the play, the services and the log of the fixture. Time is set by hand
 * through the clock, since resets and award quarters depend on the date. Several tests rely on the
 * order of calls, such as starting a journey level before winning it.
 */
#include "data/content/game_defines_data.h"
#include "data/content/journey.h"
#include "data/data_test.h"
#include "data/defines.h"
#include "data/records/forced_targets.h"
#include "data/records/journey_profile_data.h"

namespace Kavrin {
namespace {

using engine::DateTime;
using namespace testing;
using ProfileTest = DataTest;

TEST_F(ProfileTest, ClearingStagesRaisesTheMultiplierToNineAndEndsTheTutorialStages) {
    Profile().NeedPlayTutStage = true;
    for (int cleared = 1; cleared <= 11; ++cleared) {
        Profile().NextLevel(GameMode::Classic, GamePlay::None);
        // The flag holds after the first two clears and falls at the third.
        EXPECT_EQ(Profile().NeedPlayTutStage, cleared < 3);
    }
    // Eleven clears lead to stage 12, but the score is 1350, nine times 150, because the
    // multiplier stops at nine.
    EXPECT_EQ(Profile().GetStageScore(GameMode::Classic), 1350);
    Profile().RestartNewGame(GameMode::Classic);
    Profile().NextLevel(GameMode::Classic, GamePlay::None);
    // The highest stage reads as -1 until it is marked as used in the game; then it is 12, the
    // first stage plus eleven clears, untouched by the restart.
    EXPECT_EQ(Profile().GetHighestStage(), -1);
    Profile().SetHighestStageIsUsedInGame(GamePlay::None);
    EXPECT_EQ(Profile().GetHighestStage(), 12);
}

TEST_F(ProfileTest, TheGoalIsTheLongestPeriodThatSharesTheNextBest) {
    using enum ScoreType;
    // The bests run from day, week, month and year to all time. With 10, 10, 20, 20, 30 the lowest
    // best is shared by day and week, so the goal is Week; after the day's 10 comes 20, shared by
    // month and year, so the next is Year. A zero is no goal, and if nothing is left to beat the
    // next goal is AllTime.
    const std::vector<std::tuple<std::vector<int>, ScoreType, ScoreType>> cases = {
        {{0, 0, 0, 0, 0}, None, AllTime},   {{0, 10, 10, 10, 10}, AllTime, AllTime},
        {{10, 10, 20, 20, 30}, Week, Year}, {{10, 20, 30, 40, 50}, Day, Week},
        {{15, 20, 20, 30, 30}, Day, Month},
    };
    Profile().SetCurrentGoalScore(None, false);
    for (const auto& [bests, first, afterDay] : cases) {
        Profile().Score = bests;
        EXPECT_EQ(Profile().GetGoalType(), first);
        EXPECT_EQ(Profile().GetNextGoalType(Day), afterDay);
    }
    Profile().SetCurrentGoalScore(Year, true);
    Profile().SetCurrentGoalScore(Week, true);
    // The bests are still those of the last case, where Month followed Day; the goals set just
    // before change the answer to Year.
    EXPECT_EQ(Profile().GetNextGoalType(Day), Year);

    // The list is kept in the order of the periods and without duplicates: Month, Day, Month ends
    // as Day, Month.
    for (const ScoreType type : {Month, Day, Month}) Profile().AddScoreType(type, false);
    EXPECT_THAT(Profile().ListScoreOrder,
                ElementsAre(Field(&ScorePopup::Type, Day), Field(&ScorePopup::Type, Month)));
}

TEST_F(ProfileTest, BestsAreResetWhenTheirPeriodHasPassed) {
    // A 0 marks a period that was reset, in the order day, week, month, year, all time. Going from
    // 8 to 9 March resets the day and the week. The last case has the same day and month a year
    // later, so comparing those numbers without the year would miss it.
    const std::vector<std::tuple<DateTime, DateTime, std::vector<int>>> cases = {
        {{2026, 3, 9, 8}, {2026, 3, 9, 20}, {1, 1, 1, 1, 1}},  // the same Monday
        {{2026, 3, 8}, {2026, 3, 9}, {0, 0, 1, 1, 1}},
        {{2026, 3, 10}, {2026, 3, 17}, {0, 1, 1, 1, 1}},  // a Monday passed, but only day numbers count
        {{2026, 3, 10}, {2026, 3, 18}, {0, 0, 1, 1, 1}},
        {{2026, 2, 28}, {2026, 3, 3}, {0, 0, 0, 1, 1}},
        {{2025, 3, 5}, {2026, 3, 5}, {0, 0, 0, 0, 1}},
    };
    for (const auto& [last, now, expected] : cases) {
        Profile().Score = {1, 1, 1, 1, 1};
        Profile().lastLoginDate = last;
        clock->Set(now);
        Profile().CheckResetScore();
        EXPECT_EQ(Profile().Score, expected) << now.ToString();
    }
}

TEST_F(ProfileTest, TheDailyPoolSwapsTheTargetForThePreviousOne) {
    const int target = Profile().GetDailyTargetScore();
    EXPECT_EQ(Profile().GetDailyTargetScore(), target);
    // The drawn target leaves the pool and the previous one, 0 in a new profile, takes its place,
    // so the size stays at seven. Asking again on the same day draws nothing new.
    EXPECT_THAT(Profile().dailyTargetScores, AllOf(SizeIs(7), Contains(0), Not(Contains(target))));
}

TEST_F(ProfileTest, DistinctDaysPlayedUnlockJourneys) {
    RestartWithRemote(R"({"ConditionUnlockJourney": 3})");
    for (const int day : {1, 1, 2, 4}) {
        // Checked before each win: ahead of the fourth, three wins have been counted but just two
        // distinct days, one fewer than the condition asks for.
        EXPECT_FALSE(Profile().isUnlockJourney);
        play->day = {2026, 3, day};
        Profile().WinDaily();
    }
    // The repeated day still sends its win event, though it adds no date to the list below.
    EXPECT_THAT(services->events, AllOf(SizeIs(4), Each("dailychallenge_win")));
    EXPECT_THAT(services->achievements, ElementsAre(Pair("daily_month", 1), Pair("daily_week", 1)));
    Kill();
    Start();
    // The dates are kept as text, day first and without leading zeros. They survive a kill, so
    // WinDaily has saved them itself.
    EXPECT_THAT(Profile().listWinDaily, ElementsAre("1/3/2026", "2/3/2026", "4/3/2026"));
    EXPECT_TRUE(Profile().isUnlockJourney && Profile().HasNewJourneyEvent);
}

TEST_F(ProfileTest, JourneysStayLockedRightAfterTheFirstTutorial) {
    Defines::Ins().IsJustPlayTutorial = true;
    Profile().WinDaily();
    // The condition is met, yet the flag stays down while the tutorial has just been played; the
    // two answers are not interchangeable.
    EXPECT_TRUE(Profile().IsJourneyUnlocked());
    EXPECT_FALSE(Profile().isUnlockJourney);
}

TEST_F(ProfileTest, WinningAWholeJourneyCountsEachLevelOnce) {
    const JourneyLevelData& journey = *Journey::Ins().Current();
    int gems = 0;
    int score = 0;
    for (int number = 1; number <= journey.LevelCount(); ++number) {
        EXPECT_FALSE(Profile().IsFinishCurrentJourney());
        Profile().PlayJourneyLevel(number);
        // The level is read between starting and winning, and its amounts are summed here to be
        // compared with the totals the profile keeps by itself.
        const LevelData& level = *play->level;
        for (const int amount : level.gemAmount) gems += amount;
        score += level.targetScore + level.targetBlockScore;
        Profile().WinJourney();
        // Winning the last level is not a level-up, as no level follows it.
        EXPECT_EQ(Profile().isLevelUpJourney, number < journey.LevelCount());
        EXPECT_EQ(services->events.back(), engine::Format("level {0} of 1", number));
    }
    Profile().WinJourney();  // there is no such level

    // The level to play stops one past the last, which is how a finished journey is told apart.
    // The extra win above must not push it further.
    EXPECT_EQ(Profile().journeyLevelToPlay, journey.LevelCount() + 1);
    EXPECT_TRUE(Profile().IsFinishCurrentJourney());
    EXPECT_FALSE(Profile().IsFinishAllJourneyCollection());
    EXPECT_EQ(Profile().NumberOfGemsCollected, gems);
    EXPECT_EQ(services->achievements["gem_lord"], gems);
    EXPECT_EQ(services->achievements["prodigy"], score);
    const auto& designs = JourneyProfileData::Ins();
    // A won level is counted under one of three kinds, so the sum equals the number of levels and
    // would show a double count.
    EXPECT_EQ(designs.LevelDesignScore + designs.LevelDesignGem + designs.LevelDesignBlock,
              journey.LevelCount());
    EXPECT_THAT(
        Profile().awardsInfo,
        Optional(ElementsAre(Field(&AwardsInfo::numberOfBadges, journey.GetListBadgePosition().size()))));
}

TEST_F(ProfileTest, TheHighestAchievementReachedGoesToTheCrashLog) {
    // Takes the achievement names logged since the previous call. The exchange empties the log, so
    // each expectation sees just the names its own update caused.
    const auto unlocked = [this] {
        std::vector<std::string> names;
        const std::string prefix = "[@Jorn - Achievement]: Achievement Unlocked - ";
        for (const std::string& line : std::exchange(log->lines, {})) {
            if (line.starts_with(prefix)) names.push_back(line.substr(prefix.size()));
        }
        return names;
    };
    Profile().UpdateCumulativeGems(49);
    EXPECT_THAT(unlocked(), IsEmpty());
    Profile().UpdateCumulativeGems(1);
    EXPECT_THAT(unlocked(), ElementsAre("Treasure Seeker"));
    // The total goes from 50 to 1000 in one step, and a single name is logged, that of the highest
    // threshold reached.
    Profile().UpdateCumulativeGems(950);
    EXPECT_THAT(unlocked(), ElementsAre("Gem Lord"));
    Profile().UpdateCumulativeJourneyScore(2999);
    EXPECT_THAT(unlocked(), ElementsAre("Wise Handler"));
}

TEST_F(ProfileTest, AMissingJourneyOrLevelAnswersNothing) {
    Profile().currentJourneyEvent = 20;
    // A forced target left over from elsewhere must not show through: with no journey to play, the
    // target score is still 0.
    Profile().ForceScoreTarget = 99;
    Profile().PlayJourneyLevel(1);
    Profile().WinJourney();
    Profile().UpdateGemSpriteIndex();
    Profile().UpdateBlockSpriteIndex();
    EXPECT_EQ(Profile().GetCurrentJourneyTargetScore(), 0);
    EXPECT_THAT(Profile().GetGemAmountTargetJourney(), IsEmpty());
    EXPECT_EQ(Profile().journeyLevelToPlay, 1);
    EXPECT_THAT(Profile().GetAwardsInfoByQuarter(1, 2026), IsEmpty());
}

TEST_F(ProfileTest, ADesignedLevelForcesItsWinRuleUnlessThatIsBad) {
    using Gems = std::optional<std::vector<int>>;
    // A rule is split at the bar. In score mode it gives one number, in gem and block mode a list
    // of amounts. One bad part discards the whole rule, so "1|x" gives no list instead of a list
    // with just 1.
    const std::vector<std::tuple<const char*, GameMode, int, Gems>> cases = {
        {"450", GameMode::Score, 450, Gems()},
        {"4", GameMode::Gem, 0, std::vector{4}},
        {"1|0|2", GameMode::Gem, 0, std::vector{1, 0, 2}},
        {"450|3", GameMode::Block, 0, std::vector{450, 3}},
        {"1|x", GameMode::Gem, 0, Gems()},
        {"", GameMode::Score, 0, Gems()},
    };
    for (const auto& [rule, mode, score, gems] : cases) {
        EXPECT_EQ(ForcedTargets::FromRule(rule, mode).score, score) << rule;
        EXPECT_EQ(ForcedTargets::FromRule(rule, mode).gems, gems) << rule;
    }

    RestartWithRemote(R"({"PerLevelManualJourney": 100})");
    Profile().PlayJourneyLevel(1);
    ASSERT_EQ(play->mode, GameMode::Score);
    // The designed level's rule is a plain number here, so the forced target can be compared with
    // it as text.
    EXPECT_EQ(std::to_string(Profile().ForceScoreTarget),
              GameDefinesData::Ins().GetLevelDesign(GameMode::Score)->RuleWin);
}

TEST_F(ProfileTest, AnAwardStaysInTheQuarterOfItsFirstBadge) {
    // The first badge falls in the first quarter. The one collected in April joins the same award,
    // which then counts 2 and stays in that quarter, while the event's award begins in April and
    // belongs to the second.
    Profile().CollectBadge(2, "");
    clock->Set({2026, 4, 1});
    Profile().CollectBadge(-1, "spring");
    Profile().CollectBadge(2, "");
    EXPECT_THAT(Profile().GetAwardsInfoByQuarter(1, 2026),
                ElementsAre(Field(&AwardsInfo::numberOfBadges, 2)));
    EXPECT_THAT(Profile().GetAwardsInfoByQuarter(2, 2026),
                ElementsAre(Field(&AwardsInfo::SpecialEventId, "spring")));
    EXPECT_THAT(Profile().GetAwardsInfoByQuarter(1, 2025), IsEmpty());
}

TEST_F(ProfileTest, AnEventCountsItsOwnGemsAndTheLastOneIsAnnounced) {
    play->kind = GamePlay::SpecialEvent;
    // One gem of kind 0, none of kind 1 and one of kind 2 are needed. The second gem of kind 0
    // leaves its remainder at 0 instead of going below, and just the gem of kind 2 brings
    // everything to zero and is the last.
    Profile().GemRemainCur() = GemLevelData::GetLevelData({1, 0, 1});
    for (const auto& [gem, isLast] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {0, false}, {2, true}}) {
        Profile().CollectGem(gem);
        EXPECT_EQ(play->lastGem, isLast);
    }
    EXPECT_EQ(Profile().GemEventSave.gemRemain.GemData, (GemLevelData::Counts{{0, 0}, {2, 0}}));
    // Gems that were not needed are still counted as collected: two of kind 0 and one of kind 1.
    EXPECT_EQ(Profile().GemEventSave.gemCollected.GemData, (GemLevelData::Counts{{0, 2}, {1, 1}, {2, 1}}));
    EXPECT_FALSE(Profile().gemCollected.GemData);
}

TEST_F(ProfileTest, PicturesRotateByTheLevelJustWon) {
    const JourneyLevelData& journey = *Journey::Ins().Current();
    const auto gemLevel = std::ranges::find(journey.levelDatas, GameMode::Gem, &LevelData::Mode);
    // The play counts levels from one, the list from zero.
    Profile().journeyLevelToPlay = static_cast<int>(gemLevel - journey.levelDatas.begin()) + 1;
    Profile().PlayJourneyLevel(Profile().journeyLevelToPlay);
    Profile().WinJourney();
    // Both indexes start at the last picture, so the updates have to wrap. The gem index moves on
    // by the number of gem kinds in the level: with five pictures and two kinds, 4 + 2 wraps to 1,
    // which is two minus one. The block index moves by one, to 0.
    Profile().currentGemSpriteIndex = journey.journeyAsset.gemSet.GemCount() - 1;
    Profile().currentBlockSpriteIndex = static_cast<int>(journey.obstacleSet.size()) - 1;
    Profile().UpdateGemSpriteIndex();
    Profile().UpdateBlockSpriteIndex();
    EXPECT_EQ(Profile().GetCurrentGemSpriteIndex(), std::ssize(gemLevel->gemAmount) - 1);
    EXPECT_EQ(Profile().GetCurrentBlockSpriteIndex(), 0);
}

TEST_F(ProfileTest, EachMechanicIsTaughtOnceAndFreeRevivesRunOut) {
    using enum TutorialMechanicFlags;
    // A level with two new mechanics teaches them one at a time, gems before ice, and then has
    // nothing left to show.
    for (const TutorialMechanicFlags expected : {IsTutGem, IsTutIce, None}) {
        EXPECT_EQ(Profile().GetTutorialNeedShow(GameMode::Gem, SubGameMode::Ice), expected);
        Profile().SetTutMechanicIsShowed(expected, true);
    }
    Profile().SetTutMechanicIsShowed(IsTutGem, false);
    // The flags are combined in one value, so clearing the gem flag must leave the ice flag set.
    EXPECT_EQ(Profile().CurrentTutMechanic, IsTutIce);

    Profile().UpdateFreeContinue();
    Profile().UpdateFreeContinue();
    // The second call finds the free revive already used and does not count past 1.
    EXPECT_EQ(Profile().FreeContinueUsed, 1);
}

}  // namespace
}  // namespace Kavrin

#include "core/events/event_dispatch.h"
#include "data/content/game_defines_data.h"
#include "data/data_test.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"

namespace Kavrin {
namespace {

using namespace testing;
using CompanionRecordsTest = DataTest;

TEST_F(CompanionRecordsTest, AnEventIsPlayedToItsEndAndNeverStartsAgain) {
    // The second entry of the list is used, and the record reports it as index 2, so its index
    // counts from one.
    const SpecialEventData event = GameDefinesData::Ins()._specialEventAssets.ListSpecialEventData.at(1);
    const int levels = event.JourneyLevelData->LevelCount();
    const auto badges = event.JourneyLevelData->GetListBadgePosition();
    auto* record = &SpecialEventProfiler::Ins();
    record->CheckStartEvent(event.EventID, levels, badges);
    // A start while an event is running is ignored; the index below still belongs to the first
    // event.
    record->CheckStartEvent("another", 1, {});
    EXPECT_EQ(record->GetIndexCurSpecialEvent(), 2);
    EXPECT_EQ(record->GetLastBadgeSprite(), event.BadgeSet.sprBadgeEmpty.front());
    for (int level = 0; level < levels; ++level) {
        ASSERT_TRUE(record->IsEventAvailable() && record->PlayCurrentSpecialEvent());
        record->WinGame();
    }
    EXPECT_EQ(record->GetLastBadgeSprite(), event.BadgeSet.sprBadgeEmpty.back());

    Kill();
    Start();
    // The record is fetched again because the new run loads its own from the store.
    record = &SpecialEventProfiler::Ins();
    EXPECT_EQ(record->GetLevelInScrollView(), levels - 1);
    EXPECT_FALSE(record->PlayCurrentSpecialEvent());
    EXPECT_THAT(Profile().awardsInfo, Optional(ElementsAre(FieldsAre(_, -1, badges.size(), event.EventID))));
    record->StopEvent();
    // The finished event is offered once more after being stopped, which shows that its completion
    // outlives StopEvent.
    record->CheckStartEvent(event.EventID, levels, badges);
    EXPECT_FALSE(record->IsPlayingSpecialEvent());
}

TEST_F(CompanionRecordsTest, AnEventWithoutContentAnswersNothing) {
    auto& record = SpecialEventProfiler::Ins();
    // The event has a level count and a badge position but no asset, so WinGame must not move the
    // level on from 0.
    record.CheckStartEvent("unknown", 3, {2});
    record.WinGame();
    EXPECT_EQ(record.CurLevelPlaying, 0);
    EXPECT_FALSE(record.PlayCurrentSpecialEvent() || record.GetCurJourneyAsset() ||
                 record.GetLastBadgeSprite());
}

TEST_F(CompanionRecordsTest, TheJourneyReminderComesOnceADay) {
    auto& record = JourneyProfileData::Ins();
    EXPECT_TRUE(record.IsTimeRemindToShowUnlockJourney());
    record.ResetTimeRemindJourneyUnlock();
    EXPECT_FALSE(record.IsTimeRemindToShowUnlockJourney());
    clock->Advance(engine::TimeSpan::FromDays(1));
    EXPECT_TRUE(record.IsTimeRemindToShowUnlockJourney());
}

TEST_F(CompanionRecordsTest, ThemesAreOfferedAtTheThirdStageOrGame) {
    auto& themes = ThemeProfileData::Ins();
    themes.Init();
    // Two stages and two games are each one short of the third, and they are not added together.
    for (int count = 0; count < 2; ++count) {
        themes.NextStage();
        themes.StartGamePlay();
    }
    EXPECT_FALSE(themes.IsUnlocked());
    themes.NextStage();
    // This fourth stage must not bring the tutorial again, hence the count of 1.
    themes.NextStage();
    EXPECT_TRUE(themes.IsUnlocked());
    EXPECT_EQ(play->themeTutorials, 1);

    themes.Init();
    themes.StartGamePlay();
    EXPECT_TRUE(themes.IsUnlocked());
}

TEST_F(CompanionRecordsTest, OnlyAnUnlockedThemeIsUsedAndTheLastOneBringsTheInvitation) {
    struct Screens : ScreensLink {
        int invitations = 0;
        void ShowGroupInvitation() override { ++invitations; }
    };
    const auto screens = std::make_shared<Screens>();
    engine::Provide<ScreensLink>(screens);
    int updates = 0;
    EventDispatch::AddEvent(engine::WholeRun(), [&updates] { ++updates; }, {"UpdateTheme"});

    auto& themes = ThemeProfileData::Ins();
    const auto& defines = GameDefinesData::Ins();
    // Theme 1 is still locked, so the call changes nothing and sends no UpdateTheme.
    themes.SetCurrentTheme(1);
    EXPECT_EQ(updates, 0);
    for (int theme = 1; theme < defines.NumberOfThemes(); ++theme) themes.UnlockTheme(theme);
    themes.SetCurrentTheme(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(defines.GetBlock(0, true), defines._listThemes[1].BlockSelected);
    EXPECT_EQ(themes.GetNumberSprite(5, true, false), defines._listThemes[1].ThemeNumberInActiveIcons[5]);
    EXPECT_FALSE(themes.GetNumberSprite(-1, false, true));

    // The invitation comes with a delay: not yet after 0.4 seconds, but once by 0.6.
    Wait(0.4);
    EXPECT_EQ(screens->invitations, 0);
    Wait(0.2);
    EXPECT_EQ(screens->invitations, 1);
}

}  // namespace
}  // namespace Kavrin

/*
 * Holds the player's lasting progress and turns results of play into changes of it. Daily wins add
 * up until they unlock journeys; PlayJourneyLevel then hands a level and any forced targets to the
 * game, and WinJourney adds that level's totals and badge and steps journeyLevelToPlay on. Gem
 * state is kept twice, once for special events and once for other play, and the methods ending in
 * Cur choose between them by what PlayLink reports. Some methods save and others change memory
 * only, so check which before relying on a change being on disk.
 */
#include "data/records/user_profile_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/config/game_config.h"
#include "data/content/journey.h"
#include "data/defines.h"
#include "data/item_at.h"
#include "data/links.h"
#include "data/records/achievement_counters.h"
#include "data/records/best_scores.h"
#include "data/records/counting.h"
#include "data/records/forced_targets.h"
#include "data/records/journey_profile_data.h"
#include "data/records/save_utils.h"
#include "data/records/special_event_profiler.h"
#include "data/store/local_data.h"
#include "data/store/record_fields.h"
#include "engine/base/random.h"
#include "engine/locale/localization.h"

namespace Kavrin {
namespace {

constexpr int MAX_STAGE_MULTIPLIER = 9;
constexpr int STAGE_CLEAR_SCORE = 150;
constexpr int TUTORIAL_STAGES = 3;

bool IsEventPlay() {
    return PlayLink::Get().CurrentPlay() == GamePlay::SpecialEvent;
}

// Moves `position` on by `steps` in a ring of `size` pictures; without any it just grows.
void Advance(int& position, std::size_t steps, int size) {
    // The remainder is taken after the sum: with 6 pictures, position 4 and 3 steps give 7 % 6 =
    // 1.
    AddTo(position, static_cast<int>(steps));
    if (size > 0) position %= size;
}

}  // namespace

UserProfileData& UserProfileData::Ins() {
    return LocalData::Get<UserProfileData>();
}

std::string UserProfileData::ToJson() {
    // The text is brought to strict JSON before parsing. An ordered_json keeps the fields in the
    // order they were written, where a plain json object would sort them by name.
    return nlohmann::ordered_json::parse(stored_text::ToStrictJson(RecordFields::ToJson(*this))).dump(4);
}

// Settings

void UserProfileData::SwitchSound() {
    soundOn = !soundOn;
    SaveAndNotify({"UpdateSound"});
}

void UserProfileData::SwitchVibrateOn() {
    vibrateOn = !vibrateOn;
    SaveAndNotify({"UpdateVibrate"});
}

void UserProfileData::SetLanguageOnStart(std::string_view language) {
    auto& localization = engine::Global<engine::Localization>();
    // An unknown language changes nothing and skips the save, so the earlier choice stays.
    if (!localization.HasLanguage(language)) return;
    Language = std::string(language);
    localization.SetLanguage(Language);
    Save();
}

void UserProfileData::SetTabToOpenNextTime(std::string_view tab) {
    TabToOpen = tab;
    GameLog::LogC(engine::Format("[@Jorn]: Setting tab to open = {0}", TabToOpen));
    Save();
}

void UserProfileData::SetGamePlay(GamePlay gamePlay) {
    // Kinds of play that come after Journey in the enum are not remembered, and lastGamePlay then
    // keeps its earlier value.
    if (gamePlay <= GamePlay::Journey) lastGamePlay = gamePlay;
}

std::string UserProfileData::GetSaveGamePlay(std::string_view key) const {
    const auto slot =
        std::ranges::find_if(SaveGameBoard, [key](const SaveGameMode& each) { return each.mode == key; });
    // A missing slot, a slot without text and an emptied one all give the same empty string, so
    // callers cannot tell them apart.
    return slot == SaveGameBoard.end() ? "" : slot->save.value_or("");
}

// Mechanic tutorials

void UserProfileData::SetTutMechanicIsShowed(TutorialMechanicFlags flags, bool value) {
    // Clears the given bits and keeps the others: with 101 stored and flags 001, false leaves 100
    // and true gives 101 again.
    const int others = static_cast<int>(CurrentTutMechanic) & ~static_cast<int>(flags);
    CurrentTutMechanic =
        static_cast<TutorialMechanicFlags>(others) | (value ? flags : TutorialMechanicFlags::None);
}

bool UserProfileData::IsTutorialMechanicShowed(TutorialMechanicFlags flags) const {
    // True only when all the given bits are set already, so None always counts as shown.
    return (CurrentTutMechanic | flags) == CurrentTutMechanic;
}

TutorialMechanicFlags UserProfileData::GetTutorialNeedShow(GameMode mode, SubGameMode subMode) const {
    using enum Kavrin::TutorialMechanicFlags;
    // The mode is asked before the sub mode. A gem level with ice therefore gets the gem tutorial
    // first, and the ice one can only follow once the gem flag is set.
    if (mode == GameMode::Gem && !IsTutorialMechanicShowed(IsTutGem)) return IsTutGem;
    if (mode == GameMode::Block && !IsTutorialMechanicShowed(IsTutBlock)) return IsTutBlock;
    if (subMode == SubGameMode::Ice && !IsTutorialMechanicShowed(IsTutIce)) return IsTutIce;
    return None;
}

// Stages

int UserProfileData::GetStage(GameMode mode) const {
    // The enum value is the index, so the order of GameMode has to match the order of the entries.
    return LevelStageMode.at(static_cast<std::size_t>(mode));
}

void UserProfileData::SetStage(GameMode mode, int stage) {
    LevelStageMode.at(static_cast<std::size_t>(mode)) = stage;
}

int UserProfileData::GetStageMultiplier(GameMode mode) const {
    return std::min(GetStage(mode), MAX_STAGE_MULTIPLIER);
}

// Stage 4 gives 150 * 4 = 600. From stage 9 on the result stays at 150 * 9 = 1350.
int UserProfileData::GetStageScore(GameMode mode) const {
    return STAGE_CLEAR_SCORE * GetStageMultiplier(mode);
}

void UserProfileData::NextLevel(GameMode mode, GamePlay gamePlay) {
    int stage = GetStage(mode);
    // Looks at the stage just cleared, before it is raised: clearing stage 3 ends the tutorial
    // stages, clearing stage 2 does not.
    if (mode == GameMode::Classic && gamePlay == GamePlay::None && stage >= TUTORIAL_STAGES)
        NeedPlayTutStage = false;
    AddTo(stage, 1);
    SetStage(mode, stage);
    // Stages are counted by mode but the highest one by kind of play, so modes played within one
    // kind share a single record.
    int& highest = HighestStage.at(static_cast<std::size_t>(gamePlay));
    highest = std::max(highest, stage);
    Save();
}

void UserProfileData::RestartNewGame(GameMode mode) {
    SaveUtils::DeleteSave(SaveGameBoard, mode);
    SetStage(mode, 1);
}

// NextLevel goes on raising HighestStage during play. This copy stays at the value from the time
// of the call, so a game can compare against the earlier record.
void UserProfileData::SetHighestStageIsUsedInGame(GamePlay gamePlay) {
    const auto play = static_cast<std::size_t>(gamePlay);
    HighestStageUsedInGame.at(play) = HighestStage.at(play);
}

int UserProfileData::GetHighestStageIsUsedInGame(GamePlay gamePlay) const {
    return HighestStageUsedInGame.at(static_cast<std::size_t>(gamePlay));
}

// Reads the copies and not HighestStage, so a stage reached since the last copy does not show
// here.
int UserProfileData::GetHighestStage() const {
    int highest = -1;
    for (std::size_t play = 0; play < KINDS_OF_PLAY; ++play)
        highest = std::max(highest, HighestStageUsedInGame.at(play));
    return highest;
}

void UserProfileData::UpdateFreeContinue() {
    // At the limit it neither counts nor saves, so the number used does not pass the limit through
    // this method.
    if (FreeContinueUsed >= GameConfig::GetReviveFreeContinue()) return;
    ++FreeContinueUsed;
    GameLog::LogC(engine::Format("[@Jorn - Revive]: FreeContinueUsed = {0}", FreeContinueUsed));
    Save();
}

// Classic best scores

ScoreType UserProfileData::GetGoalType() const {
    return BestScores::FirstGoal(Score);
}

ScoreType UserProfileData::GetNextGoalType(ScoreType beaten) const {
    // A current goal that lies beyond the beaten type is kept; otherwise the search goes on from
    // the beaten one. This relies on ScoreType running from the shortest period to AllTime.
    return beaten < CurrentGoalScoreType ? CurrentGoalScoreType : BestScores::GoalAfter(Score, beaten);
}

void UserProfileData::SetCurrentGoalScore(ScoreType type, bool withCondition) {
    // Types outside Day to AllTime are moved to the nearer end. With withCondition the goal can
    // then only move up, so an easier type does not replace a harder one.
    type = std::clamp(type, ScoreType::Day, ScoreType::AllTime);
    if (!withCondition || type > CurrentGoalScoreType) CurrentGoalScoreType = type;
}

void UserProfileData::AddScoreType(ScoreType type, bool isShown) {
    // The first entry of a type wins: a later call with another isShown changes nothing.
    if (std::ranges::find(ListScoreOrder, type, &ScorePopup::Type) != ListScoreOrder.end()) return;
    ListScoreOrder.push_back({type, isShown});
    std::ranges::stable_sort(ListScoreOrder, {}, &ScorePopup::Type);
}

void UserProfileData::CheckResetScore() {
    GameLog::LogC("@Jorn: Checking to reset score.");
    BestScores::ResetPassedPeriods(Score, lastLoginDate, TimeUtils::GetCurrentTime());
}

// Daily challenges

int UserProfileData::GetDailyTargetScore() {
    auto& pool = dailyTargetScores;
    // Zero stands for no target drawn yet. The draw comes before yesterday's target goes back into
    // the pool, so the same target is not drawn two days running unless the pool holds it twice.
    if (dailyTargetScore == 0) {
        dailyTargetScore =
            ItemOr(pool, engine::Global<engine::Random>().Range(0, static_cast<int>(pool.size())));
    }
    // With a pool of 200 and 300, 100 from the day before and 300 drawn, 100 is added and 300
    // removed, which leaves 200 and 100.
    if (previousDayTargetScore != 0 || std::ranges::find(pool, 0) == pool.end())
        pool.push_back(previousDayTargetScore);
    if (const auto taken = std::ranges::find(pool, dailyTargetScore); taken != pool.end()) pool.erase(taken);
    // Makes a repeated call harmless to the pool: while dailyTargetScore stays the same, the next
    // call adds this target and takes it out again.
    previousDayTargetScore = dailyTargetScore;
    return dailyTargetScore;
}

int UserProfileData::GetDailyTargetForceScore() const {
    return ItemOr(dailyTargetScoresForceDefault, 0);
}

// Forced targets form a queue. GetDailyTargetForceScore reads the front without removing it, and
// this drops it.
void UserProfileData::RemoveDailyTargetForceDefault() {
    auto& forced = dailyTargetScoresForceDefault;
    if (!forced.empty()) forced.erase(forced.begin());
}

// Appends, so targets still waiting stay ahead of those from the calendar.
void UserProfileData::UpdateForceScoreTargetDefault() {
    std::ranges::copy(Defines::Ins().DailyTargetScoresCalendar,
                      std::back_inserter(dailyTargetScoresForceDefault));
}

void UserProfileData::WinDaily() {
    ServicesLink::Get().LogEvent("dailychallenge_win");
    // Reads the flag and sets it in one step, so the count of days and its reports run for the
    // first win only, until the flag is cleared again.
    if (!std::exchange(Defines::Ins().FirstDailyWonToday, true)) {
        AddTo(NumberOfDaysCompletedDailyChallenges, 1);
        AchievementCounters::ReportDailyDay(NumberOfDaysCompletedDailyChallenges);
        ServicesLink::Get().TrackUserProfileUpdate();
    }
    Defines::Ins().isWonDailyToday = true;

    // The day played need not be today, so the key is built from the board's day and not from the
    // clock.
    const engine::DateTime day = PlayLink::Get().DayPlayed();
    const std::string key = engine::Format("{0}/{1}/{2}", day.Day(), day.Month(), day.Year());
    // While journeys are still locked a won day goes into the list, so winning that day again does
    // not raise totalWinDaily.
    if (std::ranges::find(listWinDaily, key) == listWinDaily.end()) {
        if (!IsJourneyUnlocked()) {
            listWinDaily.push_back(key);
            engine::LogInfo("Daily won: " + key);
        }
        AddTo(totalWinDaily, 1);
    }
    engine::LogInfo(engine::Format("Days won towards journeys: {0}", listWinDaily.size()));

    AddTo(targetScoreIndex, 1);
    if (targetScoreIndex >= std::ssize(dailyTargetScores)) targetScoreIndex = 0;
    // Has to follow the raised total, or the win that meets the condition would not unlock
    // journeys, and has to precede the save, which writes the result.
    CheckUnlockJourney();
    Save();
}

// Unlocking journeys

bool UserProfileData::IsJourneyUnlocked() const {
    return totalWinDaily >= GameConfig::GetConditionToUnlockJourney();
}

bool UserProfileData::IsUnlockJourneyFirstTime() const {
    return !isUnlockJourney && currentJourneyEvent == 0 && Defines::Ins().IsJustPlayTutorial;
}

// Once isUnlockJourney is set, later calls return early. This does not save; WinDaily does so
// after calling it.
void UserProfileData::CheckUnlockJourney() {
    if (IsUnlockJourneyFirstTime() || isUnlockJourney || IsFinishAllJourneyCollection() ||
        !IsJourneyUnlocked())
        return;
    SetHasNewJourneyEvent();
    isUnlockJourney = true;
}

void UserProfileData::SetHasNewJourneyEvent() {
    if (!IsFinishAllJourneyCollection()) HasNewJourneyEvent = true;
}

// Playing journeys

void UserProfileData::PlayJourneyLevel(int levelNumber) {
    const JourneyLevelData* journey = Journey::Ins().GetJourneyLevelData(currentJourneyEvent);
    // The exchange comes first in the condition, so the flag is cleared even when there is no
    // journey, and one notification is tracked for one play at most.
    if (std::exchange(Defines::Ins().IsJustPlayFromNotifyEvent, false) && journey) {
        const std::string title = journey->GetTitleForTracking();
        if (!title.empty()) ServicesLink::Get().LogEventWithText("playjourney_notification", "name", title);
    }
    // Done before the level is looked up, so the forced targets of the level before do not remain
    // even when this level does not exist.
    ResetForceBalancing();
    const LevelData* level = journey ? journey->GetLevel(levelNumber) : nullptr;
    if (!level) return;
    PlayLink::Get().SetLevelPlaying(*level, levelNumber, *journey);
    ForcedTargets forced = ForcedTargets::OfNextJourneyLevel(level->Mode);
    // A score of 0 or an absent gem list means that nothing is forced, and the getters below then
    // use the level's own targets.
    ForceScoreTarget = forced.score;
    ForceGemAmount = std::move(forced.gems);
}

void UserProfileData::WinJourney() {
    // The win is counted inside the log argument and before the lookups, so the log line cannot be
    // removed on its own.
    engine::LogInfo(
        engine::Format("[@Jorn] journeyLevelsWinToday = {0}", ++Defines::Ins().journeyLevelsWinToday));
    const JourneyLevelData* journey = Journey::Ins().GetJourneyLevelData(currentJourneyEvent);
    const LevelData* won = journey ? journey->GetCurJourneyPlayed() : nullptr;
    if (!won) return;

    // Before the counters, which save: the badge and the step to the next level reach the disk together.
    if (won->hasBadge) CollectBadge(currentJourneyEvent, "");
    // Keeps the number just won for the tracking at the end, while journeyLevelToPlay already
    // names the next level. The won level was looked up before this step for the same reason.
    const int wonNumber = journeyLevelToPlay++;
    // With 20 levels, winning level 19 gives 20 and there is a next one; winning level 20 gives 21
    // and there is none.
    isLevelUpJourney = journeyLevelToPlay <= journey->LevelCount();

    auto& designs = JourneyProfileData::Ins();
    // The totals grow by the targets written in the level, even if a forced target was played.
    switch (PlayLink::Get().CurrentMode()) {
        case GameMode::Gem:
            UpdateCumulativeGems(SumOf(won->gemAmount));
            AddTo(designs.LevelDesignGem, 1);
            break;
        case GameMode::Block:
            UpdateCumulativeJourneyScore(won->targetBlockScore);
            UpdateNumberOfBlocksRemoved();
            AddTo(designs.LevelDesignBlock, 1);
            break;
        default: UpdateCumulativeJourneyScore(won->targetScore); AddTo(designs.LevelDesignScore, 1);
    }
    // The counter helpers return without saving when the amount is 0, and the design counts are
    // raised after them, so the step still needs this save.
    Save();
    ServicesLink::Get().TrackJourneyLevel(wonNumber, currentJourneyEvent + 1);
}

int UserProfileData::GetCurrentJourneyTargetScore() const {
    if (ForceScoreTarget > 0) return ForceScoreTarget;
    const LevelData* level = PlayLink::Get().LevelPlaying();
    return level ? level->targetScore : 0;
}

int UserProfileData::GetTargetBlockScoreJourney() const {
    // The same forced score answers for score levels and block levels, which is why it has to be
    // cleared between levels.
    if (ForceScoreTarget > 0) return ForceScoreTarget;
    const LevelData* level = PlayLink::Get().LevelPlaying();
    return level ? level->targetBlockScore : 0;
}

std::vector<int> UserProfileData::GetGemAmountTargetJourney() const {
    // Tests whether a list is present and not what is in it, so an empty forced list still
    // replaces the level's gems.
    if (ForceGemAmount) return *ForceGemAmount;
    const LevelData* level = PlayLink::Get().LevelPlaying();
    return level ? level->gemAmount : std::vector<int>();
}

void UserProfileData::ResetForceBalancing() {
    ForceScoreTarget = 0;
    ForceGemAmount.reset();
}

engine::TimeSpan UserProfileData::GetTimeJourneyRemain() const {
    return currentJourneyEndTime - TimeUtils::GetCurrentTime();
}

engine::TimeSpan UserProfileData::GetTimeJourneyRemainShown() const {
    // Shows zero while the completed journey is still to be shown, even if time is left on the
    // clock.
    return IsNeedShowJourneyCompleted ? engine::TimeSpan() : GetTimeJourneyRemain();
}

bool UserProfileData::IsOutOfTimeJourney() const {
    // A default end time means that none was set. Without the second test it would lie far in the
    // past and count as run out.
    return GetTimeJourneyRemain().ticks < 0 && currentJourneyEndTime != engine::DateTime();
}

bool UserProfileData::IsFinishCurrentJourney() const {
    const JourneyLevelData* journey = Journey::Ins().GetJourneyLevelData(currentJourneyEvent);
    return journey && journey->IsLastLevel(journeyLevelToPlay);
}

bool UserProfileData::IsFinishAllJourneyCollection() const {
    const int count = Journey::Ins().GetCountJourney();
    engine::LogInfo(engine::Format("[@Jorn] currentJourneyEvent = {0}, GetCountJourney() = {1}",
                                   currentJourneyEvent, count));
    // With 5 journeys, indexes 0 to 3 stop here and only the last one goes on to the level test.
    if (currentJourneyEvent < count - 1) return false;
    const JourneyLevelData* last = Journey::Ins().GetJourneyLevelData(count - 1);
    return last && last->IsLastLevel(journeyLevelToPlay);
}

void UserProfileData::SetPushLocalNotify(int durationDays, const std::string& title,
                                         engine::DateTime end) const {
    ServicesLink::Get().ScheduleJourneyNotifications(durationDays, title, end);
}

// Awards

void UserProfileData::CollectBadge(int journeyIndex, std::string_view eventId) {
    // An award that is already there only gets a higher count. Its time stays that of the first
    // badge, so GetAwardsInfoByQuarter keeps listing it in that quarter.
    if (AddBadge(journeyIndex, eventId)) return;
    if (!awardsInfo) awardsInfo.emplace();
    awardsInfo->push_back({TimeUtils::GetCurrentTime(), journeyIndex, 1, std::string(eventId)});
}

bool UserProfileData::AddBadge(int journeyIndex, std::string_view eventId) {
    if (!awardsInfo) return false;
    // Searches from the newest award back. Special events are matched by id because WinGame gives
    // them all the same index, which could not tell them apart.
    const auto award = std::find_if(awardsInfo->rbegin(), awardsInfo->rend(), [&](const AwardsInfo& each) {
        return eventId.empty() ? each.journeyIndex == journeyIndex : each.SpecialEventId == eventId;
    });
    if (award == awardsInfo->rend()) return false;
    AddTo(award->numberOfBadges, 1);
    award->SpecialEventId = eventId;
    return true;
}

std::vector<AwardsInfo> UserProfileData::GetAwardsInfoByQuarter(int quarter, int year) const {
    std::vector<AwardsInfo> awards = awardsInfo.value_or(std::vector<AwardsInfo>());
    std::erase_if(awards, [=](const AwardsInfo& award) {
        // The division drops the rest: March gives 5 / 3 = 1, April 6 / 3 = 2 and December 14 / 3
        // = 4.
        return award.acquiredTime.Year() != year || (award.acquiredTime.Month() + 2) / 3 != quarter;
    });
    return awards;
}

// Gems and their pictures

GemLevelData& UserProfileData::GemModeInfoCur() {
    // Hands out a reference into the set chosen now, so it should not be kept across a change of
    // play.
    return IsEventPlay() ? GemEventSave.gemModeInfo : gemModeInfo;
}

GemLevelData& UserProfileData::GemModeCollectedCur() {
    return IsEventPlay() ? GemEventSave.gemCollected : gemCollected;
}

GemLevelData& UserProfileData::GemRemainCur() {
    return IsEventPlay() ? GemEventSave.gemRemain : gemRemain;
}

void UserProfileData::CollectGem(int gemType) {
    // Has to be asked before the remaining count is lowered below, while the gem being collected
    // still counts as remaining.
    PlayLink::Get().SetLastGemSoundEffect(GemRemainCur().LastGemRemaining() == gemType);
    auto& collected = GemModeCollectedCur().GemData;
    if (!collected) collected.emplace();
    AddTo((*collected)[gemType], 1);
    // A gem type missing from the remaining map is not added to it. The count stops at 0: 3
    // becomes 2, and 0 stays 0 because max gives 1 first.
    if (auto& remaining = GemRemainCur().GemData; remaining && remaining->contains(gemType)) {
        (*remaining)[gemType] = std::max(remaining->at(gemType), 1) - 1;
    }
}

void UserProfileData::ResetGemCollected() {
    GemModeCollectedCur().Reset();
    GemRemainCur().Reset();
}

int UserProfileData::GetCurrentGemSpriteIndex() const {
    return IsEventPlay() ? currentSEGemSpriteIndex : currentGemSpriteIndex;
}

void UserProfileData::SetCurrentGemSpriteIndex(int index) {
    (IsEventPlay() ? currentSEGemSpriteIndex : currentGemSpriteIndex) = index;
}

int UserProfileData::GetCurrentBlockSpriteIndex() const {
    // Events have no block position of their own: reading gives 0 and the setter below ignores
    // writes, so the position used in journeys is not disturbed.
    return IsEventPlay() ? 0 : currentBlockSpriteIndex;
}

void UserProfileData::SetCurrentBlockSpriteIndex(int index) {
    if (!IsEventPlay()) currentBlockSpriteIndex = index;
}

void UserProfileData::UpdateGemSpriteIndex() {
    // Goes by the last play and not the current one, so it names the fields directly; the getters
    // and setters above could choose the other set.
    if (PlayLink::Get().LastPlay() == GamePlay::SpecialEvent) {
        const auto& record = SpecialEventProfiler::Ins();
        const JourneyLevelData* strip = record.GetCurStrip();
        // WinGame must have run before: the raised count, which starts at 0, then equals the
        // number of the level just won.
        const LevelData* won = strip ? strip->GetLevel(record.CurLevelPlaying) : nullptr;
        if (!won) return;
        // Kinds with an amount of 0 do not move the position: amounts of 5, 0 and 3 give 2 steps.
        const auto kinds = won->gemAmount.size() - std::ranges::count(won->gemAmount, 0);
        const int setSize = strip->journeyAsset.gemSet.GemCount();
        engine::LogInfo(engine::Format("[@Jorn] ({0} + {1}) % {2}", currentSEGemSpriteIndex, kinds, setSize));
        Advance(currentSEGemSpriteIndex, kinds, setSize);
    } else if (const LevelData* won = Journey::Ins().GetLevel(journeyLevelToPlay - 1)) {
        // Without art the size is 0, and Advance then lets the position grow without wrapping.
        const JourneyAsset* art = PlayLink::Get().JourneyAssetPlaying();
        Advance(currentGemSpriteIndex, won->gemAmount.size(), art ? art->gemSet.GemCount() : 0);
    }
}

void UserProfileData::UpdateBlockSpriteIndex() {
    const JourneyLevelData* journey = Journey::Ins().Current();
    if (IsEventPlay() || !journey || journey->obstacleSet.empty()) return;
    AddTo(currentBlockSpriteIndex, 1);
    // With 4 obstacle sets the position goes 0, 1, 2, 3 and back to 0.
    if (currentBlockSpriteIndex >= std::ssize(journey->obstacleSet)) currentBlockSpriteIndex = 0;
}

// Achievement counters

void UserProfileData::UpdateCumulativeGems(int gems) {
    if (gems == 0) return;
    AddTo(NumberOfGemsCollected, gems);
    Save();
    ServicesLink::Get().TrackUserProfileUpdate();
    // Gets both the amount added and the new total, so it has to come after the addition.
    AchievementCounters::ReportGems(gems, NumberOfGemsCollected);
}

void UserProfileData::UpdateCumulativeJourneyScore(int score) {
    if (score == 0) return;
    AddTo(CumulativeJourneyScore, score);
    Save();
    AchievementCounters::ReportJourneyScore(score, CumulativeJourneyScore);
}

void UserProfileData::UpdateNumberOfBlocksRemoved() {
    // A second call for the same level ends here, since the first one sets the count back to 0.
    if (NumberOfBlocksRemovedInLevel == 0) {
        return GameLog::LogC("[@Jorn - Achievement]: NumberOfBlocksRemovedInLevel = 0, skip update");
    }
    AddTo(NumberOfBlocksRemoved, NumberOfBlocksRemovedInLevel);
    ServicesLink::Get().TrackUserProfileUpdate();
    AchievementCounters::ReportBlocks(NumberOfBlocksRemovedInLevel, NumberOfBlocksRemoved);
    NumberOfBlocksRemovedInLevel = 0;
    // Saved after the reset, so a stored profile does not hold the same blocks both in the total
    // and as still to be added.
    Save();
}

}  // namespace Kavrin

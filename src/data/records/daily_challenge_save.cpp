/*
 * Keeps the record of daily challenge games, filed by month and then by day, and answers for a
 * date which game, target or win it holds. Lookups by date go from the save to the month to the
 * day and give null where nothing is stored. A day counts as dealt once its first board has a
 * cell; from then on its target is fixed for later games and avoided when a neighbouring day draws
 * one. Init and Save on a day change memory only, so their caller has to write the record, while
 * Reset writes it itself.
 */
#include "data/records/daily_challenge_save.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "core/time/time_utils.h"
#include "data/content/calendar_ref.h"
#include "data/content/game_defines_data.h"
#include "data/store/local_data.h"
#include "data/store/record_fields.h"
#include "engine/base/globals.h"
#include "engine/base/random.h"
#include "platform/untrusted_json.h"

using engine::DateTime;
using Kavrin::TimeUtils::GetCurrentTime;

namespace {

// The month takes the two lowest digits, so March 2024 becomes 202403 and OnLoad can split it
// again with / 100 and % 100.
int MonthKey(int year, int month) {
    return year * 100 + month;
}

MonthYearChallenge EmptyMonth(int year, int month) {
    return {.Data = {}, .DayMax = DateTime::DaysInMonth(year, month), .Year = year, .Month = month};
}

// Gives a target only when the whole rule is one number: "300" gives 300, while "300|2" stops at
// the bar and gives nothing, which sends the caller on to its other sources.
std::optional<int> DesignedTarget(DateTime date) {
    const auto& definitions = Kavrin::GameDefinesData::Ins();
    if (!definitions.IsUsingLevelManual(GamePlay::Daily, date)) return std::nullopt;
    const LevelDesign* design = definitions.GetLevelDesignScore(GamePlay::Daily, date);
    if (!design) return std::nullopt;

    const std::string& rule = design->RuleWin;
    int target = 0;
    const auto [end, error] = std::from_chars(rule.data(), rule.data() + rule.size(), target);
    if (error != std::errc() || end != rule.data() + rule.size()) return std::nullopt;
    return target;
}

}  // namespace

// Replaces the first board even when there is one, which starts a new series of attempts; Save
// leaves an existing first board alone.
void DailyChallengeData::Init(const BoardText& json, int target, int score, int multiplier) {
    jDataInit = json;
    Save(json, target, score, multiplier);
}

void DailyChallengeData::Save(const BoardText& json, int target, int score, int multiplier) {
    // Has to look at the first board before deciding: a later save must not overwrite it, or a
    // retry would start from a half-played board.
    if (IsNew()) jDataInit = json;
    jDataCurrent = json;
    ScoreTarget = target;
    ScoreAchieved = score;
    ScoreMultiCoeff = multiplier;
}

// The first board, the target and IsCompleted stay, so a retry gets the same deal and a day once
// won remains won.
void DailyChallengeData::Reset() {
    jDataCurrent.reset();
    IsEndGame = false;
    ScoreAchieved = 0;
    ScoreMultiCoeff = 1;
    DailyChallengeSave::Ins().Save();
}

bool DailyChallengeData::IsNew() const {
    return !HoldsBoard(jDataInit);
}

// A game that has reached its target is over and not offered again. The default target of -1 also
// fails here, as no score from 0 up lies below it.
bool DailyChallengeData::IsSaved() const {
    return jDataCurrent && !jDataCurrent->empty() && ScoreAchieved >= 0 && ScoreAchieved < ScoreTarget;
}

float DailyChallengeData::ProgressPercent() const {
    // The guard covers both a zero target and the default -1. The result is not capped: 450 points
    // on a target of 300 give 1.5.
    return ScoreTarget > 0 ? static_cast<float>(ScoreAchieved) / static_cast<float>(ScoreTarget) : 0;
}

nlohmann::json DailyChallengeData::GetBoardData(const BoardText& json) {
    if (!json) return nullptr;
    auto document = platform::ParseUntrustedJson(*json);
    if (!document) return nullptr;
    const auto board = document->find("board");
    if (board == document->end() || !board->is_array()) return nullptr;
    return std::move(*board);
}

// JSON null counts as empty, so a missing text, an unreadable one and an empty array all mean that
// there is no board.
bool DailyChallengeData::HoldsBoard(const BoardText& json) {
    return !GetBoardData(json).empty();
}

void DailyChallengeData::ListFields(RecordFields& field) {
    field("jDataInit", jDataInit);
    field("jDataCurrent", jDataCurrent);
    field.Counter("ScoreTarget", ScoreTarget, -1);
    field.Counter("ScoreAchieved", ScoreAchieved, -1);
    field.Counter("ScoreMultiCoeff", ScoreMultiCoeff);
    field("Date", Date);
    field("DailyTrackingData", DailyTrackingData);
    field("IsEndGame", IsEndGame);
    field("IsCompleted", IsCompleted);
}

DailyChallengeData* MonthYearChallenge::GetChallengeData(int day) {
    const auto entry = Data.find(day);
    return entry != Data.end() ? &entry->second : nullptr;
}

DailyChallengeData& MonthYearChallenge::GetOrCreateChallengeData(int day) {
    // The date is built from this month's Year and Month, so both must be set before the first day
    // is created.
    if (!Data.contains(day)) Data[day].Date = DateTime(Year, Month, day);
    return Data[day];
}

bool MonthYearChallenge::IsDayExistAndCompleted(int day) const {
    const auto entry = Data.find(day);
    return entry != Data.end() && entry->second.IsCompleted;
}

int MonthYearChallenge::GetDaysCompletedChallenge() const {
    // Days outside 1 to DayMax are skipped, so a stray day 31 in a month of 30 cannot upset the
    // comparison in IsCompleted.
    return static_cast<int>(std::ranges::count_if(Data, [this](const auto& entry) {
        return entry.first >= 1 && entry.first <= DayMax && entry.second.IsCompleted;
    }));
}

int MonthYearChallenge::GetLastDayNotCompleteChallenge() const {
    if (Data.empty()) return -1;
    const DateTime today = GetCurrentTime();
    // The current month is searched back from today, any other from its last day. With today the
    // 10th and days 10 and 9 won, the answer is 8; a day that is not stored counts as not won.
    int day = Year == today.Year() && Month == today.Month() ? std::min(today.Day(), DayMax) : DayMax;
    while (day >= 1 && IsDayExistAndCompleted(day)) --day;
    return day >= 1 ? day : -1;
}

void MonthYearChallenge::ListFields(RecordFields& field) {
    field("Data", Data);
    field("DayMax", DayMax);
    field("Year", Year);
    field("Month", Month);
    field("IsShowAnimComplete", IsShowAnimComplete);
}

DailyChallengeSave& DailyChallengeSave::Ins() {
    return Kavrin::LocalData::Get<DailyChallengeSave>();
}

MonthYearChallenge* DailyChallengeSave::GetMonthYearChallenge(int year, int month) {
    const auto entry = MonthYearChallenges.find(MonthKey(year, month));
    return entry != MonthYearChallenges.end() ? &entry->second : nullptr;
}

const MonthYearChallenge& DailyChallengeSave::GetOrCreateMonthYearChallenge(int year, int month) {
    if (const MonthYearChallenge* stored = GetMonthYearChallenge(year, month)) return *stored;
    // One member serves every month that is not stored, so a second such call overwrites what the
    // first reference shows.
    _unplayedMonth = EmptyMonth(year, month);
    return _unplayedMonth;
}

DailyChallengeData* DailyChallengeSave::GetChallengeData(DateTime date) {
    MonthYearChallenge* month = GetMonthYearChallenge(date.Year(), date.Month());
    return month ? month->GetChallengeData(date.Day()) : nullptr;
}

DailyChallengeData& DailyChallengeSave::GetOrCreateChallengeData(DateTime date) {
    const int key = MonthKey(date.Year(), date.Month());
    if (!MonthYearChallenges.contains(key)) MonthYearChallenges[key] = EmptyMonth(date.Year(), date.Month());
    DailyChallengeData& day = MonthYearChallenges[key].GetOrCreateChallengeData(date.Day());
    // Runs even when the day was already stored, and before the caller changes the day it gets
    // back.
    Save();
    return day;
}

std::optional<int> DailyChallengeSave::DealtTarget(DateTime date) {
    const DailyChallengeData* day = GetChallengeData(date);
    return day && !day->IsNew() ? std::optional(day->ScoreTarget) : std::nullopt;
}

int DailyChallengeSave::GetDailyTargetScore(DateTime date, const std::vector<int>& targetScores) {
    if (const auto designed = DesignedTarget(date)) return *designed;
    if (const auto dealt = DealtTarget(date)) return *dealt;

    std::vector<int> choices = targetScores;
    for (const DateTime neighbour : {date.AddDays(-1), date.AddDays(1)}) {
        // A neighbour without a board is looked up as -1, which matches no ordinary target. The
        // last choice is never removed: from 300 and 350, with 300 yesterday and 350 tomorrow, 350
        // stays and is drawn.
        const auto taken = std::ranges::find(choices, DealtTarget(neighbour).value_or(-1));
        if (taken != choices.end() && choices.size() > 1) choices.erase(taken);
    }
    // Only an empty targetScores leads here, since the loop above leaves at least one choice.
    if (choices.empty()) return 0;
    return choices[engine::Global<engine::Random>().Range(0, static_cast<int>(choices.size()))];
}

int DailyChallengeSave::GetNumberOfDailyChallengesCompleted() {
    const DateTime now = GetCurrentTime();
    int completed = 0;
    for (DateTime month = CalendarRef::Ins().dateStartDailyChallenge; month <= now;
         month = month.AddMonths(1)) {
        // A month that is not stored adds 0 and is not created by being counted.
        completed += GetOrCreateMonthYearChallenge(month.Year(), month.Month()).GetDaysCompletedChallenge();
        if (month.Year() == now.Year() && month.Month() == now.Month()) break;
    }
    return completed;
}

void DailyChallengeSave::ListFields(RecordFields& field) {
    field("MonthYearChallenges", MonthYearChallenges);
}

void DailyChallengeSave::OnLoad() {
    // The key says which month it is; a damaged text must not make it another.
    for (auto& [key, month] : MonthYearChallenges) {
        // Key 202402 restores year 2024, month 2 and 29 days. A key that names no real month, such
        // as 202413, leaves the stored values as they were.
        if (!DateTime::IsValidDate(key / 100, key % 100, 1)) continue;
        month.Year = key / 100;
        month.Month = key % 100;
        month.DayMax = DateTime::DaysInMonth(month.Year, month.Month);
    }
}

#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/store/insertion_map.h"
#include "data/store/user_data.h"
#include "data/types/gameplay_tracking_data.h"
#include "engine/base/date_time.h"

/// One day's challenge.
struct DailyChallengeData {
    using BoardText = std::optional<std::string>;

    /// The first board of the current series of attempts, which a retry replays.
    BoardText jDataInit;
    /// The board as last saved; nothing when no game is in progress.
    BoardText jDataCurrent;
    int ScoreTarget = -1;
    int ScoreAchieved = 0;
    /// The stage multiplier at the last save.
    int ScoreMultiCoeff = 1;
    engine::DateTime Date;
    GameplayTrackingData DailyTrackingData;
    /// The last game was lost.
    bool IsEndGame = false;
    /// Won at least once; never cleared.
    bool IsCompleted = false;

    /// Neither of these two writes the record.
    void Init(const BoardText& json, int target, int score, int multiplier);
    void Save(const BoardText& json, int target, int score, int multiplier);
    /// Drops the game in progress, and writes the record.
    void Reset();

    /// No board has been dealt yet.
    bool IsNew() const;
    /// There is a game to continue.
    bool IsSaved() const;
    bool CheckWin() const { return ScoreTarget > 0 && ScoreAchieved >= ScoreTarget; }
    /// 1 at the target; 0 without one.
    float ProgressPercent() const;

    /// The "board" array of a saved board, which may be empty; JSON null when the text has none.
    static nlohmann::json GetBoardData(const BoardText& json);
    /// Whether that array has a cell.
    static bool HoldsBoard(const BoardText& json);

    void ListFields(RecordFields& field);
};

/// The days of one month that have been played.
struct MonthYearChallenge {
    /// By day of the month.
    InsertionMap<int, DailyChallengeData> Data;
    int DayMax = -1;
    int Year = 0;
    int Month = 0;
    /// The trophy has been celebrated.
    bool IsShowAnimComplete = false;

    DailyChallengeData* GetChallengeData(int day);
    DailyChallengeData& GetOrCreateChallengeData(int day);
    bool IsDayExistAndCompleted(int day) const;
    int GetDaysCompletedChallenge() const;
    bool IsCompleted() const { return DayMax == GetDaysCompletedChallenge(); }
    /// The latest day, up to today, that is still to be won; -1 when there is none or no day was played.
    int GetLastDayNotCompleteChallenge() const;

    void ListFields(RecordFields& field);
};

/// The record of all daily challenges. Months and days are never removed, so pointers to them stay valid.
class DailyChallengeSave : public Kavrin::UserData {
public:
    static DailyChallengeSave& Ins();

    /// By year * 100 + month.
    InsertionMap<int, MonthYearChallenge> MonthYearChallenges;

    MonthYearChallenge* GetMonthYearChallenge(int year, int month);
    /// For reading only: a month that is not stored is answered by an empty one, valid until the next call.
    const MonthYearChallenge& GetOrCreateMonthYearChallenge(int year, int month);
    DailyChallengeData* GetChallengeData(engine::DateTime date);
    /// Writes the record.
    DailyChallengeData& GetOrCreateChallengeData(engine::DateTime date);

    /// The target of a fresh game: the designed level's, else the day's own once it has a board, else a
    /// draw from `targetScores` that differs from both neighbouring days.
    int GetDailyTargetScore(engine::DateTime date, const std::vector<int>& targetScores);
    int GetNumberOfDailyChallengesCompleted();

    std::string_view TypeName() const override { return "DailyChallengeSave"; }
    void ListFields(RecordFields& field) override;
    void OnLoad() override;

private:
    std::optional<int> DealtTarget(engine::DateTime date);

    MonthYearChallenge _unplayedMonth;
};

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Kavrin {

/// Flags of the current run that several subsystems share. None of them is saved.
struct Defines {
    static constexpr int NUM_JOURNEY_DEFAULT = 6;

    static Defines& Ins();

    bool IsFirstGetIntoLobby = true;         // the home screen has not been shown yet
    bool isWonDailyToday = false;            // a daily challenge was won and its dialog is not closed yet
    bool FirstDailyWonToday = false;         // today's first daily win has been counted
    std::int64_t LastTimeUnlockJourney = 0;  // clock ticks
    int LastJourneyLevel = -1;               // the map level to scroll to, or -1
    int journeyLevelsWinToday = 0;
    std::vector<int> DailyTargetScoresCalendar{300, 350, 400, 450, 500, 550, 600};
    std::string SequenceTimeId = NewSequenceId();  // the tween id of the journey countdown
    bool IsJustPlayTutorial = false;
    bool IsJustPlayFromNotifyEvent = false;  // the game was opened from a notification
    int TimePacingAddRow = 240;              // seconds between two interstitials on the add button
    bool IsCheatDownloadAllJourney = false;  // fetch every journey pack whatever the progress
    bool IgnoreBestScoreToast = true;
    bool UpdatedHighestScoreAtStart = false;  // the best score has gone to the leaderboard
    bool SEAwaken = false;
    int MaxPairStages = 3;

private:
    static std::string NewSequenceId();
};

}  // namespace Kavrin

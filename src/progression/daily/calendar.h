#pragma once

#include <vector>

#include "engine/base/date_time.h"
#include "engine/routine/routine.h"
#include "engine/ui/label.h"

class DailyTrophyController;
class DayButton;

/// One month of daily challenges as a grid of days, Monday first.
class Calendar : public engine::Component {
public:
    /// Null while there is no home screen.
    static Calendar* Ins();
    /// The day chosen, which during a daily game is the day being played. It outlives the home screen.
    static engine::DateTime& SelectedDate();

    /// Draws the month of the selected date, with its trophy.
    void OnEnableShow();
    /// Draws a month and selects its latest day that is still to be won.
    void UpdateCalendar(int year, int month);
    /// One month back for a negative direction, else one forward.
    void SwitchMonth(int direction);
    void SetSelectedDateOnCalendar(int year, int month, int day);
    /// Whether playing that day takes a rewarded video, which the play button then shows.
    bool CheckAndSetAdsToPlay(engine::DateTime date);
    /// Celebrates the selected month's trophy once the tab is on screen, then asks for a rating.
    void PlayCompleteMonthChallengeAnim();
    /// The days won in the selected month.
    static int GetNumberOfWinningChallenges();

    void Describe(engine::Fields& fields) override;

    engine::Handle<DailyTrophyController> dailyTrophyController;

private:
    void OnCreate() override;
    void OnEnable() override { OnEnableShow(); }

    void UpdateTitle();
    void InitDaysButtonState();
    void UpdateDaysButtonProgress(int year, int month);
    void SetDefaultSelectedDay(int year, int month);
    engine::Routine CompleteMonthIE(int year, int month);

    engine::Handle<engine::Node> _grid;
    engine::Handle<engine::Label> _txtMonthYear;
    engine::Handle<engine::Label> _txtMonthWinProgress;
    engine::Handle<engine::Node> _imgAds;
    std::vector<engine::Handle<DayButton>> _days;
};

#pragma once

#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "progression/daily/calendar_rules.h"

/// One cell of the calendar.
class DayButton : public engine::Button {
public:
    /// Disabled lies outside the month, Locked in the future.
    enum class State { Disabled, Selected, Unlocked, Locked };
    static constexpr int NO_DAY = -1;

    int Day() const { return _day; }
    /// NO_DAY for a cell outside the month.
    void SetDay(int day);
    /// It shows with the next UpdateState.
    void UpdateProgressState(CalendarRules::Progress progress) { _progress = progress; }
    /// How much of the star of a day in progress is filled.
    void SetProgressValue(float fill) { _imgStarYellow->SetFillAmount(fill); }
    /// -1 until the day has a game in progress.
    int TargetScore() const { return _targetScore; }
    void SetTargetScore(int score) { _targetScore = score; }
    void UpdateState(State state);

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Node> _goFull;
    engine::Handle<engine::Node> _goProgress;
    engine::Handle<engine::Node> _goSelected;
    engine::Handle<engine::Node> _inProgressBG;
    engine::Handle<engine::Node> _inProgressBGSelected;
    engine::Handle<engine::Image> _imgStarYellow;
    engine::Handle<engine::Label> _txtDay;

    int _day = NO_DAY;
    int _targetScore = -1;
    CalendarRules::Progress _progress = CalendarRules::Progress::NotPlayed;
    engine::Tween _numberColorSeq;
};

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
    void SetDay(int day, CalendarRules::DayProgress progress);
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
    CalendarRules::Progress _progress = CalendarRules::Progress::NotPlayed;
    engine::Tween _numberColorSeq;
};

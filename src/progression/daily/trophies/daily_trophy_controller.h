#pragma once

#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

class Calendar;
class CalendarSweep;

/// The trophy of the month that the calendar shows, and the arrows that page between months.
class DailyTrophyController : public engine::Component {
public:
    /// Lit or dark; empty when there is no such trophy.
    static engine::Picture GetTrophyImage(int year, int month, bool isOn);
    void SetupTrophyOnCalendar(int year, int month);
    void CheckVisibleMoveBtn(int year, int month);
    void OnClick_BtnNext() { Page(1); }
    void OnClick_BtnBack() { Page(-1); }
    /// The handler of a debug button, which a layout may have. The console's commands do its job.
    void OnClick_BtnTrophyCheatWin() {}

    /// Covers the lit trophy of a month just completed with its dark twin, and blocks taps.
    void SetupAnim(int year, int month);
    /// Burns that cover away.
    engine::Tween CompleteMonthChallengeAnim(int year, int month);
    void ResetAnim();
    /// Fades the cover out instead.
    engine::Tween CloseAnim();

    /// The trophy burns into view, and out of it, in the colour of a completed or an open month.
    engine::Tween brighten(bool completed);
    engine::Tween fade(bool completed);

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Page(int direction);
    engine::Tween BurnTrophy(bool completed, float from, float to, float seconds);

    engine::Handle<Calendar> _calendar;
    engine::Handle<CalendarSweep> _calendarSweep;
    engine::Handle<engine::Button> _btnBack;
    engine::Handle<engine::Button> _btnNext;
    engine::Handle<engine::Button> _btnTrophyCheatWin;
    engine::Handle<engine::Image> _imgTrophy;
    engine::Handle<engine::Image> _imgTrophyShelf;
    engine::Handle<engine::CanvasGroup> _holderTrophyAnim;
    engine::Handle<engine::Image> _imgTrophyAnim;
    engine::Handle<engine::Image> _imgTrophyShelfAnim;
    engine::Handle<engine::Node> _imgBlockInput;
    engine::Color _colorTrophyComplete;
    engine::Color _colorTrophyDisable;

    engine::Tween _seqTrophyFade;
};

#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

/// The home cards and the journey, event and daily pages read the date and the time left when they are
/// set up, and with a day or more left nothing ticks. So this sets them up again on a return from a pause
/// or to the foreground, when the clock is set, when the local day changes, and when what a page shows
/// changes in kind: the gate's time runs out, an event ends, a journey enters its last day or runs out. A
/// set-up that the page on show holds back is kept until it has been done. In between, it writes their
/// times left again once a minute of play. Each page knows how to show its state for now; this only decides
/// when.
class HomeTimeRefresh : public engine::Component {
public:
    /// What decides how the pages look, beyond the figures of their times left.
    struct Phase {
        enum class Event { None, ComingSoon, Open };
        /// Of the configured event.
        Event event = Event::None;
        /// The whole days left of the running journey, -1 once it has run out, -2 with none running.
        int journeyDays = -2;
        bool operator==(const Phase&) const = default;
    };

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;

private:
    void Refresh();
    void ShowTimesLeft();
    /// What the set-up of each of them does with the date and the time left.
    void SetUpAgain(bool newDay);
    /// Tries again, each frame, what a page on show held back, until it has been acted on.
    void SetUpWhatWasHeld();

    /// The day for which they were set up.
    engine::DateTime _day;
    Phase _phase;
    /// What a change called for and a page on show did not yet let happen.
    struct Held {
        bool journey = false;
        bool event = false;
    } _held;
    /// While the game is in the background or paused, the return sets the pages up.
    struct Away {
        bool focus = false;
        bool pause = false;
        explicit operator bool() const { return focus || pause; }
    } _away;
    /// In seconds of play, which stand still during a pause.
    double _nextMinute = 0;
};

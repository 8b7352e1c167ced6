#pragma once

#include "engine/ui/label.h"

/// The remaining time of the current journey: it writes the label, ticks by the minute during the last
/// day, and applies the time-out.
class JourneyTimer : public engine::Component {
public:
    void Tick();
    /// Stops the minute tick until the next Tick.
    static void Stop();
    void UpdateLabel();

    void Describe(engine::Fields& fields) override;

private:
    void CountDown();
    static void TimeOut();

    engine::Handle<engine::Label> _txtTimeRemain;
};

#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

/// The home cards and the journey and event pages read the date and the time left when they are set up,
/// and with a day or more left nothing ticks. A pause or a new day would leave them telling another day, so
/// on a return from a pause and when the local day changes this sets them up again.
class HomeTimeRefresh : public engine::Component {
protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;

private:
    void Refresh();
    /// What the set-up of each of them does with the date and the time left.
    static void SetUpAgain();

    /// The day for which they were set up.
    engine::DateTime _day;
};

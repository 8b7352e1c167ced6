#pragma once

#include "data/types/game_mode.h"
#include "engine/scene/component.h"

/// The clocks of a game: seconds played, time since the last booster, and the pacing of the Add interstitial.
class PlayTimers : public engine::Component {
public:
    GamePlay gamePlay = GamePlay::None;
    /// Stops the seconds played, and only those.
    bool isPause = false;
    double currentTimerShowAddInter = 0;

    /// Kept for classic and journey play; 0 in the others.
    double TimeAddedRowTracking() const;
    void SetTimeAddedRowTracking(double seconds);
    void ResetTimeTaken();

private:
    void OnUpdate() override;
    double* AddRowClock() const;

    float _elapsedSecond = 0;
};

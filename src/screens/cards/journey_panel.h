#pragma once

#include "screens/cards/timed_card.h"

/// The home card of the current journey.
class JourneyPanel : public TimedCard {
public:
    void UpdateJourney();
    void UpdateTimer();

private:
    void Refresh() override { UpdateJourney(); }
    void Join() override;
};

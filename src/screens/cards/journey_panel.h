#pragma once

#include "screens/cards/timed_card.h"

/// The home card of the current journey.
class JourneyPanel : public TimedCard {
public:
    void UpdateJourney();

private:
    void Refresh() override { UpdateJourney(); }
    void Join() override;
};

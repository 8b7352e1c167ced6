#pragma once

#include "screens/cards/timed_card.h"

/// The home card of the special event.
class EventPanel : public TimedCard {
public:
    void UpdateEvent();
    void UpdateTimer();

private:
    void Refresh() override { UpdateEvent(); }
    void Join() override;
};

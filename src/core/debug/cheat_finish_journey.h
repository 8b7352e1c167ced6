#pragma once

#include "engine/scene/component.h"

/// On a hidden button: every fifth tap moves the player to the end of the journey or of the special event.
class CheatFinishJourney : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnClick();

    bool _isCheatEvent = false;
    int _countCheat = 0;
};

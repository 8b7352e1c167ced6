#pragma once

#include "engine/scene/component.h"

class InGameHUD;

/// The component on the root of every game screen's layout.
class ClassicGameScreenObject : public engine::Component {
public:
    InGameHUD& GetInGameHUD() const;

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<InGameHUD> _inGameHUD;
};

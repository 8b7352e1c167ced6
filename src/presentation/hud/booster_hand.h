#pragma once

#include "data/types/game_mode.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "presentation/common/engine_fwd.h"

class BoosterBar;

/// The hand that points a new player at a booster when no pair is left.
class BoosterHand : public engine::Component {
public:
    /// Appears over the button after 3 s, unless a booster has been used by then.
    void ShowHandHint(Booster type);
    /// Moves over the button, and shows unless the tip bubble does.
    void ChangeHandHintPosition(Booster type);
    /// The same, and beckons at once.
    void PulseOver(Booster type);
    /// Swells, shrinks to nothing and hides.
    void PopAway();
    /// Half a second. HideHandHint, and every other move of the hand, cancels it.
    engine::Tween FadeOut();
    void HideHandHint() { _seq.Kill(); }
    void Show();
    void Hide();

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<BoosterBar> _boosters;
    engine::Handle<engine::Graphic> _handHint;
    engine::Tween _seq;
    engine::Tween _reveal;
    /// Cleared by Add: the profile's flag alone could be reset by a quick pair before the delay is over.
    bool _isRevealWanted = false;
};

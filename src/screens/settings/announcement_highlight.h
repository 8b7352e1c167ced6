#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "screens/ui_fwd.h"

/// The bubble, and the pulsing glows, that point out the leaderboard and achievements buttons until the
/// player has dismissed them once.
class AnnouncementHighlight : public engine::Component {
public:
    static bool IsDue();

    /// Shows or hides it, as the profile says.
    void Refresh();
    /// Fades it out and stores that it has been seen.
    void Dismiss();

    void Describe(engine::Fields& fields) override;

protected:
    void OnDisable() override { StopPulsing(); }
    void OnEnable() override;

private:
    void StopPulsing();
    void SetShown(bool shown);

    std::vector<engine::Handle<engine::Graphic>> _glows;
};

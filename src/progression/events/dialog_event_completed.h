#pragma once

#include "progression/journey/dialogs/dialog_journey_completed.h"

struct SpecialEventData;

/// Says that a special event is over, and lets the journeys go on once it has been answered.
class DialogEventCompleted : public DialogJourneyCompleted {
public:
    /// `content` is that of the event that ended, which the remote value may no longer name.
    void SetupEvent(const SpecialEventData& content);
    void ManualSetup(const JourneyLevelData& levels) override;
    void Hide(bool animation) override;
    void Describe(engine::Fields& fields) override;

private:
    void RegisterEvent() override;
    static void GoToAwards();

    engine::Handle<engine::Image> _popupBg;
    engine::Handle<engine::Label> _textTitle;
};

#pragma once

#include "engine/base/date_time.h"
#include "progression/journey/dialogs/dialog_unlock_journey.h"

struct SpecialEventData;

/// Announces a special event, or reminds of it.
class DialogUnlockEvent : public DialogUnlockJourney {
public:
    void SetupEvent(const SpecialEventData& content, engine::TimeSpan timeLeft, bool isRemindDialog);

    /// Its buttons leave no mark of the journey's announcement, and neither does this.
    void Withdraw() override { Hide(true); }
    void Hide(bool animation) override;
    void Describe(engine::Fields& fields) override;

    // Each runs once; hiding drops what is left.
    engine::Action OnClickPlayEvent;
    engine::Signal<> OnClickCloseEvent;

private:
    void ResetRemind() override;
    void RegisterEvent() override;
    void InitData() override {}

    engine::Handle<engine::Image> _popupBg;
};

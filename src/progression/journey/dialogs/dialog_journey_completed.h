#pragma once

#include "engine/draw/image.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screens/dialogs/base_dialog.h"

struct JourneyLevelData;

/// Says that a journey is over.
class DialogJourneyCompleted : public BaseDialog {
public:
    virtual void ManualSetup(const JourneyLevelData& journey);

    void Hide(bool animation) override;
    void Init() override;
    void Describe(engine::Fields& fields) override;

    // Each runs once. Continue also hides the dialog, so its actions come before those of OnHide.
    engine::Signal<> OnHide;
    engine::Signal<> OnClickContinue;

protected:
    virtual void RegisterEvent();

    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::Button> _continueButton;
    engine::Handle<engine::Image> _journeyPicture;
    engine::Handle<engine::Label> _journeyTitleText;
};

#pragma once

#include <array>

#include "engine/draw/image.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screens/dialogs/base_dialog.h"

struct JourneyLevelData;

/// Announces a journey, or reminds of it.
class DialogUnlockJourney : public BaseDialog {
public:
    void ManualSetup(const JourneyLevelData& journey, bool isUnlimitedTime, int journeyCollectionIdx,
                     bool isRemindDialog, bool isForceOpenTabMap);
    static std::string ConvertTimeToText(float days);

    /// Takes back an offer to play what has just ended, leaving what a tap on close would leave, but for the
    /// close's own actions.
    virtual void Withdraw();

    void Show(bool animation) override;
    void Hide(bool animation) override;
    void Init() override;
    void Describe(engine::Fields& fields) override;

    // Each runs once; hiding drops what is left. Play does not hide the dialog: one of its actions must.
    engine::Signal<> OnHide;
    engine::Signal<> OnClickPlay;
    engine::Signal<> OnClickClose;

protected:
    /// Any showing counts as today's reminder.
    virtual void ResetRemind();
    virtual void RegisterEvent();
    virtual void InitData();

    /// Title, text, heading and picture.
    void Present(const JourneyLevelData& strip, bool specialEvent, bool isRemindDialog);

    engine::Handle<engine::Button> _exitButton;
    engine::Handle<engine::Button> _playButton;
    engine::Handle<engine::Label> _timeRemain;
    /// The headings of an announcement and of a reminder.
    std::array<engine::Handle<engine::Label>, 2> _titlesPopup;

private:
    void Track(std::string_view event) const;
    void Dismiss();
    void Join();

    engine::Handle<engine::Image> _journeyPicture;
    engine::Handle<engine::Label> _journeyTitleText;
    engine::Handle<engine::Label> _journeyBodyText;
    bool _isForceOpenTabMap = true;
    std::string _titleForTracking;
};

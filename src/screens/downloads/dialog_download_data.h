#pragma once

#include "screens/dialogs/base_dialog.h"

/// The progress of a download. At present packs are fetched in the background, so nothing shows it.
class DialogDownloadData : public BaseDialog {
public:
    /// Whoever shows the dialog calls this to let the player hide it.
    void RegisterEvents();
    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Label> _txtJourneyTitle;
    engine::Handle<engine::Label> _txtTimeRemaining;
    engine::Handle<engine::Image> _imgProgressFill;
    engine::Handle<engine::Button> _btnHide;
};

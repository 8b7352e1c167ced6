#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screens/dialogs/base_dialog.h"

/// Offers to continue a saved game or to start it again.
class SavedGameDialog : public BaseDialog {
public:
    /// Drops the actions of the last offer. Running them does not.
    void ResetEvent();

    void Show(bool animation) override;
    void Init() override;
    void Describe(engine::Fields& fields) override;

    engine::Signal<> OnContinue;
    engine::Signal<> OnRestart;

protected:
    void SetTitle(const std::string& title) { _title->SetText(title); }

private:
    void Choose(const engine::Signal<>& choice);

    engine::Handle<engine::Button> _btnContinue;
    engine::Handle<engine::Button> _btnRestart;
    engine::Handle<engine::Button> _btnHide;
    engine::Handle<engine::Label> _title;
};

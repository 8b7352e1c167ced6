#pragma once

#include <array>

#include "engine/draw/image.h"
#include "engine/ui/button.h"
#include "screens/dialogs/base_dialog.h"

/// The two-page introduction to the daily challenges.
class DialogDailyTutorial : public BaseDialog {
public:
    /// Shows it from below the screen. The backdrop, still unseen, stops taps from the first frame on.
    void SlideIn();
    /// Fades the backdrop in.
    void EnableAnim();
    void PlayBtnContinue();
    void PreviousPage1();
    void PlayBtnOK();

    // Each makes a control deaf until the next turn of the page.
    void SetFalsePage1() { _dots[0]->SetInteractable(false); }
    void SetFalsePage2() { _dots[1]->SetInteractable(false); }
    void SetFalseContinue() { _btnContinue->SetInteractable(false); }
    void SetFalseOk() { _btnOK->SetInteractable(false); }

    void Show(bool animation) override;
    void Init() override;
    void Describe(engine::Fields& fields) override;

private:
    void TurnTo(size_t page, float seconds);

    std::array<engine::Handle<engine::Node>, 2> _pages;
    /// A dot for each page, and its look while that page is shown.
    std::array<engine::Handle<engine::Button>, 2> _dots;
    std::array<engine::Handle<engine::Node>, 2> _litDots;
    engine::Handle<engine::Button> _btnContinue;
    engine::Handle<engine::Button> _btnOK;
    engine::Handle<engine::Graphic> _darkAnim;
};

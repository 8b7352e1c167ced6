/*
 * Runs a two-page introduction in which each change of page goes through TurnTo. Init wires the
 * dots and buttons, Show starts from the first page with a clear backdrop, and SlideIn adds the
 * movement of the frame and then the backdrop's fade.
 */
#include "progression/daily/dialog_daily_tutorial.h"

#include "core/audio/sound_manager.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "progression/common/page_slide.h"

REGISTER_COMPONENT(DialogDailyTutorial);

namespace {

constexpr float SLIDE_START_Y = -50;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float TURN_SECONDS = 0.5f;
constexpr float BACKDROP_ALPHA = 0.9019f;

}  // namespace

void DialogDailyTutorial::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_pages", _pages)("_dots", _dots)("_litDots", _litDots)("_darkAnim", _darkAnim);
    fields("_btnContinue", _btnContinue)("_btnOK", _btnOK);
}

void DialogDailyTutorial::Init() {
    BaseDialog::Init();
    _dots[0]->OnClick.Connect(*this, [this] { PreviousPage1(); });
    _dots[1]->OnClick.Connect(*this, [this] { PlayBtnContinue(); });
    _btnContinue->OnClick.Connect(*this, [this] { PlayBtnContinue(); });
    _btnOK->OnClick.Connect(*this, [this] { PlayBtnOK(); });
}

void DialogDailyTutorial::Show(bool animation) {
    SoundManager::Instance().Play("PopupShow");
    _darkAnim->SetAlpha(0);
    // Zero seconds sets the pages at once, so a dialog left on its second page reopens on the
    // first.
    TurnTo(0, 0);
    BaseDialog::Show(animation);
}

void DialogDailyTutorial::SlideIn() {
    Show(false);
    // Comes after Show, so the slide starts here whatever position Show has left.
    contentFrame->SetPosition({0, SLIDE_START_Y});
    engine::tween::AnchoredMoveY(*contentFrame, baseYPosition, SLIDE_SECONDS).OnComplete([this] {
        EnableAnim();
    });
}

void DialogDailyTutorial::EnableAnim() {
    engine::tween::Fade(*_darkAnim, BACKDROP_ALPHA, 0.5f);
}

void DialogDailyTutorial::PlayBtnContinue() {
    SoundManager::Instance().PlaySoundClick(true);
    TurnTo(1, TURN_SECONDS);
}

void DialogDailyTutorial::PreviousPage1() {
    SoundManager::Instance().PlaySoundClick(true);
    TurnTo(0, TURN_SECONDS);
}

void DialogDailyTutorial::PlayBtnOK() {
    SoundManager::Instance().PlaySoundClick(true);
    // A fade still running would go on darkening the backdrop of a dialog being hidden.
    engine::tween::Kill(*_darkAnim);
    Hide(false);
}

void DialogDailyTutorial::TurnTo(size_t page, float seconds) {
    // The first page waits on the left and the second on the right, so going on and going back
    // slide in opposite directions.
    SlidePage(*_pages[0], page == 0 ? PageSide::Center : PageSide::Left, seconds);
    SlidePage(*_pages[1], page == 1 ? PageSide::Center : PageSide::Right, seconds);
    for (size_t dot = 0; dot < _dots.size(); ++dot) {
        _dots[dot]->SetInteractable(dot != page);
        _litDots[dot]->SetActive(dot == page);
    }
    _btnContinue->GetNode().SetActive(page == 0);
    _btnOK->GetNode().SetActive(page == 1);
    // Undoes SetFalseContinue and SetFalseOk; the loop above does the same for the dot of the page
    // not shown.
    _btnContinue->SetInteractable(true);
    _btnOK->SetInteractable(true);
}

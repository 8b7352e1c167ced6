/*
 * Shows the trophy of the selected month and lets arrows and sideways drags change that month.
 * Both inputs end in Page, which checks the limits, has the calendar switch, and redraws the
 * trophy from the date now selected. For a month just won, SetupAnim lays a dark copy over the
 * trophy, and CompleteMonthChallengeAnim or CloseAnim takes it off again. Both lead to ResetAnim,
 * which also lets taps through.
 */
#include "progression/daily/trophies/daily_trophy_controller.h"

#include "core/audio/sound_manager.h"
#include "data/content/calendar_ref.h"
#include "data/records/daily_challenge_save.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "progression/common/image_effects.h"
#include "progression/daily/calendar.h"
#include "progression/daily/calendar_rules.h"
#include "progression/daily/calendar_sweep.h"

using engine::Ease;
using engine::Effects;

REGISTER_COMPONENT(DailyTrophyController);

namespace {

constexpr float COVER_PAUSE = 0.5f;
constexpr float COVER_SECONDS = 2.5f;
constexpr float COVER_BURN = 0.7f;

bool IsCompleted(int year, int month) {
    return DailyChallengeSave::Ins().GetOrCreateMonthYearChallenge(year, month).IsCompleted();
}

}  // namespace

void DailyTrophyController::Describe(engine::Fields& fields) {
    fields("_calendar", _calendar)("calendarSweep", _calendarSweep);
    fields("_btnBack", _btnBack)("_btnNext", _btnNext)("_btnTrophyCheatWin", _btnTrophyCheatWin);
    fields("_imgTrophy", _imgTrophy)("_imgTrophyShelf", _imgTrophyShelf)("_imgBlockInput", _imgBlockInput);
    fields("_holderTrophyAnim", _holderTrophyAnim)("_imgTrophyAnim", _imgTrophyAnim);
    fields("_imgTrophyShelfAnim", _imgTrophyShelfAnim);
    fields("_colorTrophyComplete", _colorTrophyComplete)("_colorTrophyDisable", _colorTrophyDisable);
}

void DailyTrophyController::OnCreate() {
    const auto bindArrow = [this](engine::Button& arrow, int direction) {
        arrow.OnClick.Connect(*this, [this, direction] {
            SoundManager::Instance().PlaySoundClick(true);
            Page(direction);
        });
    };
    bindArrow(*_btnBack, -1);
    bindArrow(*_btnNext, 1);
    // Drags share the handlers of the arrows but make no click sound, which only the arrow's own
    // binding plays.
    _calendarSweep->OnDragPrevMonth = [this] { OnClick_BtnBack(); };
    _calendarSweep->OnDragNextMonth = [this] { OnClick_BtnNext(); };
    // The one handle that may be empty; the others are used untested, so the layout must supply
    // them.
    if (_btnTrophyCheatWin)
        _btnTrophyCheatWin->OnClick.Connect(*this, [this] { OnClick_BtnTrophyCheatWin(); });
}

engine::Picture DailyTrophyController::GetTrophyImage(int year, int month, bool isOn) {
    return CalendarRef::Ins().GetTrophyImage(year, month, isOn);
}

void DailyTrophyController::SetupTrophyOnCalendar(int year, int month) {
    const CalendarRef& art = CalendarRef::Ins();
    const bool completed = IsCompleted(year, month);
    _imgTrophy->SetPicture(GetTrophyImage(year, month, completed));
    _imgTrophyShelf->SetPicture(completed ? art.TrophyShelfComplete : art.TrophyShelfDisable);
}

void DailyTrophyController::CheckVisibleMoveBtn(int year, int month) {
    // The same limits as in Page, so an arrow is hidden just where pressing it would do nothing.
    _btnBack->GetNode().SetActive(CalendarRules::CanPageBack({year, month, 1}));
    _btnNext->GetNode().SetActive(CalendarRules::CanPageForward({year, month, 1}));
}

void DailyTrophyController::Page(int direction) {
    // A reference on purpose: SwitchMonth changes the selected date, and the lines after it read
    // the new month through this name.
    const engine::DateTime& shown = Calendar::SelectedDate();
    // A drag still works where its arrow is hidden, so the limit is tested here too.
    if (!(direction < 0 ? CalendarRules::CanPageBack(shown) : CalendarRules::CanPageForward(shown))) return;
    _calendar->SwitchMonth(direction);
    SetupTrophyOnCalendar(shown.Year(), shown.Month());
    // Paging fast would otherwise leave two tweens writing the same burn amount.
    _seqTrophyFade.Kill();
    _seqTrophyFade = brighten(IsCompleted(shown.Year(), shown.Month()));
}

engine::Tween DailyTrophyController::brighten(bool completed) {
    return BurnTrophy(completed, 1, 0, 1).SetEase(Ease::OutSine);
}

engine::Tween DailyTrophyController::fade(bool completed) {
    return BurnTrophy(completed, 0, 1, 0.5f).SetEase(Ease::InSine);
}

engine::Tween DailyTrophyController::BurnTrophy(bool completed, float from, float to, float seconds) {
    // Read, changed and written back as a whole, so the trophy's other effects, such as its shine,
    // are kept.
    Effects effects = _imgTrophy->GetEffects();
    // Set at once, so the old amount is not seen before the tween's first step.
    effects.burnAmount = from;
    effects.burnColor = completed ? _colorTrophyComplete : _colorTrophyDisable;
    _imgTrophy->SetEffects(effects);
    return ImageEffects::Burn(*_imgTrophy, from, to, seconds);
}

void DailyTrophyController::SetupAnim(int year, int month) {
    // Taps stay blocked until ResetAnim, so one of the two closing animations, or ResetAnim
    // itself, has to follow.
    _imgBlockInput->SetActive(true);
    _holderTrophyAnim->GetNode().SetActive(true);
    // An earlier run leaves the holder at alpha 0 and the cover burnt to 0.7, so alpha and burn
    // are both restored here.
    _holderTrophyAnim->SetAlpha(1);
    _imgTrophyAnim->SetPicture(GetTrophyImage(year, month, false));
    _imgTrophyShelfAnim->SetPicture(CalendarRef::Ins().TrophyShelfDisable);
    ImageEffects::Set(*_imgTrophyAnim, &Effects::burnAmount, 0);
    ImageEffects::Set(*_imgTrophyShelfAnim, &Effects::burnAmount, 0);
}

engine::Tween DailyTrophyController::CompleteMonthChallengeAnim(int year, int month) {
    SetupAnim(year, month);
    // The burns run from 0.5 s to 3.0 s. The fade starts at 0.5 + 2.5 - 1 = 2.0 s and ends with
    // them, so the cover is gone although its burn stops at 0.7. With OnKill the reset also
    // happens when the sequence is cut short.
    return engine::Sequence(*this)
        .AppendInterval(COVER_PAUSE)
        .Append(ImageEffects::Burn(*_imgTrophyAnim, 0, COVER_BURN, COVER_SECONDS).SetEase(Ease::OutSine))
        .Join(ImageEffects::Burn(*_imgTrophyShelfAnim, 0, COVER_BURN, COVER_SECONDS).SetEase(Ease::OutSine))
        .Join(ImageEffects::Shine(*_imgTrophy, 1.3f).SetEase(Ease::OutCirc))
        // What the burn leaves of the cover fades with its last second.
        .Insert(COVER_PAUSE + COVER_SECONDS - 1, engine::tween::Fade(*_holderTrophyAnim, 0, 1))
        .OnKill([this] { ResetAnim(); });
}

engine::Tween DailyTrophyController::CloseAnim() {
    // The reset waits for the end of the fade, since it switches the holder off and would hide the
    // fade.
    return engine::tween::Fade(*_holderTrophyAnim, 0, 1).OnComplete([this] { ResetAnim(); }).Link(*this);
}

void DailyTrophyController::ResetAnim() {
    _holderTrophyAnim->GetNode().SetActive(false);
    _imgBlockInput->SetActive(false);
    // The real trophy stays in view, so its shine is put back here, while the cover's effects wait
    // for the next SetupAnim.
    ImageEffects::Set(*_imgTrophy, &Effects::shineLocation, 0);
}

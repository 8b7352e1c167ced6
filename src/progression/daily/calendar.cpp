#include "progression/daily/calendar.h"

#include "core/audio/sound_manager.h"
#include "core/time/time_utils.h"
#include "data/records/daily_challenge_save.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "progression/common/home_access.h"
#include "progression/common/instance.h"
#include "progression/daily/calendar_rules.h"
#include "progression/daily/day_button.h"
#include "progression/daily/trophies/daily_trophy_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/language/date_text.h"
#include "screens/language/panel_change_language.h"
#include "screens/tabs/tab_defines.h"

using engine::DateTime;
using Kavrin::TimeUtils::GetCurrentTime;

REGISTER_COMPONENT(Calendar);

namespace {

struct Selection {
    DateTime date = GetCurrentTime();
};

}  // namespace

Calendar* Calendar::Ins() {
    return LiveInstance<Calendar>().Get();
}

DateTime& Calendar::SelectedDate() {
    return engine::Global<Selection>().date;
}

void Calendar::Describe(engine::Fields& fields) {
    fields("dailyTrophyController", dailyTrophyController)("_grid", _grid)("_imgAds", _imgAds);
    fields("_txtMonthYear", _txtMonthYear)("_txtMonthWinProgress", _txtMonthWinProgress);
}

void Calendar::OnCreate() {
    LiveInstance<Calendar>() = this;
    for (DayButton* cell : _grid->GetAllInChildren<DayButton>(engine::Search::All)) {
        _days.emplace_back(cell);
        cell->OnClick.Connect(*this, [this, cell] {
            SoundManager::Instance().PlaySoundClick(true);
            SetSelectedDateOnCalendar(SelectedDate().Year(), SelectedDate().Month(), cell->Day());
        });
    }
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] { UpdateTitle(); });
}

void Calendar::OnEnableShow() {
    const DateTime shown = std::min(SelectedDate(), GetCurrentTime());
    UpdateCalendar(shown.Year(), shown.Month());
    dailyTrophyController->SetupTrophyOnCalendar(shown.Year(), shown.Month());
}

void Calendar::SwitchMonth(int direction) {
    const DateTime month = SelectedDate().AddMonths(direction < 0 ? -1 : 1);
    UpdateCalendar(month.Year(), month.Month());
}

void Calendar::UpdateCalendar(int year, int month) {
    const int daysInMonth = CalendarRules::GetTotalDaysOfMonth(year, month);
    int day = 1 - CalendarRules::GetMonthStartDay(year, month);
    for (const auto& cell : _days) {
        cell->SetDay(day >= 1 && day <= daysInMonth ? day : DayButton::NO_DAY);
        ++day;
    }
    UpdateDaysButtonProgress(year, month);
    SetDefaultSelectedDay(year, month);
    UpdateTitle();
    _txtMonthWinProgress->SetText(engine::Format("{0}/{1}", GetNumberOfWinningChallenges(), daysInMonth));
    dailyTrophyController->CheckVisibleMoveBtn(year, month);
}

void Calendar::UpdateDaysButtonProgress(int year, int month) {
    for (const auto& cell : _days) {
        if (cell->Day() == DayButton::NO_DAY) continue;
        const auto [progress, fill, target] = CalendarRules::ProgressOf({year, month, cell->Day()});
        cell->UpdateProgressState(progress);
        cell->SetProgressValue(fill);
        cell->SetTargetScore(target);
    }
}

void Calendar::SetDefaultSelectedDay(int year, int month) {
    SetSelectedDateOnCalendar(year, month, CalendarRules::DefaultDay(year, month));
}

void Calendar::SetSelectedDateOnCalendar(int year, int month, int day) {
    SelectedDate() = DateTime(year, month, day);
    CheckAndSetAdsToPlay(SelectedDate());
    InitDaysButtonState();
}

void Calendar::InitDaysButtonState() {
    using State = DayButton::State;
    const DateTime selected = SelectedDate();
    for (const auto& cell : _days) {
        if (cell->Day() == DayButton::NO_DAY) {
            cell->UpdateState(State::Disabled);
        } else if (DateTime(selected.Year(), selected.Month(), cell->Day()) > GetCurrentTime()) {
            cell->UpdateState(State::Locked);
        } else {
            cell->UpdateState(cell->Day() == selected.Day() ? State::Selected : State::Unlocked);
        }
    }
}

void Calendar::UpdateTitle() {
    _txtMonthYear->SetText(DateText::MonthYearTitle(SelectedDate()));
}

bool Calendar::CheckAndSetAdsToPlay(DateTime date) {
    const bool needsVideo = CalendarRules::NeedsVideo(date);
    _imgAds->SetActive(needsVideo);
    return needsVideo;
}

int Calendar::GetNumberOfWinningChallenges() {
    return DailyChallengeSave::Ins()
        .GetOrCreateMonthYearChallenge(SelectedDate().Year(), SelectedDate().Month())
        .GetDaysCompletedChallenge();
}

void Calendar::PlayCompleteMonthChallengeAnim() {
    // Hosted by the object, not the component: the tab may still be hidden.
    engine::StartRoutine(*this, CompleteMonthIE(SelectedDate().Year(), SelectedDate().Month()));
}

engine::Routine Calendar::CompleteMonthIE(int year, int month) {
    dailyTrophyController->SetupAnim(year, month);
    co_await engine::WaitUntil([] { return HomeAccess::IsTabOnScreen(TabDefines::TabDaily); });

    if (MonthYearChallenge* record = DailyChallengeSave::Ins().GetMonthYearChallenge(year, month)) {
        record->IsShowAnimComplete = true;
    }
    const engine::Tween celebration = dailyTrophyController->CompleteMonthChallengeAnim(year, month);
    co_await engine::WaitWhile([&celebration] { return celebration.IsActive(); });
    DialogManager::Instance().ShowDialog(DialogType::RateUs);
}

/*
 * Puts the day in question into the title of the saved game dialog.
 */
#include "progression/daily/dialog_confirm_daily.h"

#include "engine/layout/binding.h"
#include "screens/language/date_text.h"

REGISTER_COMPONENT(DialogConfirmDaily);

void DialogConfirmDaily::Setup(engine::DateTime date) {
    SetTitle(DateText::DayShortMonthYear(date));
}

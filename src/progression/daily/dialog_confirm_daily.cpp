#include "progression/daily/dialog_confirm_daily.h"

#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "screens/language/date_text.h"

REGISTER_COMPONENT(DialogConfirmDaily);

void DialogConfirmDaily::Setup(engine::DateTime date) {
    SetTitle(
        engine::Format("{0:D2} {1} {2}", date.Day(), DateText::ShortMonthName(date.Month()), date.Year()));
}

#include "screens/language/date_text.h"

#include "data/content/language_defines.h"
#include "engine/base/format.h"
#include "engine/locale/localization.h"

namespace DateText {
namespace {

const std::string& Language() {
    return engine::Global<engine::Localization>().Language();
}

std::string MonthTerm(int month) {
    return engine::Translate("TXT_MONTH_" + std::to_string(month));
}

}  // namespace

std::string MonthName(int month) {
    if (Language() == LanguageDefines::LANG_AR) return MonthTerm(month);
    return LanguageDefines::CultureOf(Language()).MonthName(month);
}

std::string ShortMonthName(int month) {
    if (Language() == LanguageDefines::LANG_AR) return MonthTerm(month);
    return LanguageDefines::CultureOf(Language()).ShortMonthName(month);
}

std::string DayMonthShortYear(engine::DateTime date) {
    return engine::Format("{0:D2} {1} {2:D2}", date.Day(), ShortMonthName(date.Month()), date.Year() % 100);
}

}  // namespace DateText

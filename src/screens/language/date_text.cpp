/*
 * Builds date texts from a pattern and month names chosen by the current language. Arabic takes
 * its months from translated terms, so its short and long names are the same; other languages ask
 * their culture.
 */
#include "screens/language/date_text.h"

#include "data/content/language_defines.h"
#include "engine/base/format.h"
#include "engine/locale/localization.h"

namespace DateText {
namespace {

const std::string& Language() {
    return engine::Global<engine::Localization>().Language();
}

bool IsArabic() {
    return Language() == LanguageDefines::LANG_AR;
}

// The number is not padded: month 3 looks up "TXT_MONTH_3".
std::string MonthTerm(int month) {
    return engine::Translate("TXT_MONTH_" + std::to_string(month));
}

}  // namespace

std::string MonthName(int month) {
    if (IsArabic()) return MonthTerm(month);
    return LanguageDefines::CultureOf(Language()).MonthName(month);
}

std::string ShortMonthName(int month) {
    if (IsArabic()) return MonthTerm(month);
    return LanguageDefines::CultureOf(Language()).ShortMonthName(month);
}

std::string DayMonthShortYear(engine::DateTime date) {
    // The arguments keep one order and the pattern moves them: {0} is the day, {2} the year. 2005
    // % 100 is 5, which D2 writes as "05".
    const char* pattern = IsArabic() ? "{2:D2} {1} {0:D2}" : "{0:D2} {1} {2:D2}";
    return engine::Format(pattern, date.Day(), ShortMonthName(date.Month()), date.Year() % 100);
}

std::string ShortMonthDay(engine::DateTime date) {
    const char* pattern = IsArabic()                               ? "{0} {1}"
                          : Language() == LanguageDefines::LANG_EN ? "{0} {1:D2}"
                                                                   : "{1:D2} {0}";
    return engine::Format(pattern, ShortMonthName(date.Month()), date.Day());
}

std::string DayShortMonthYear(engine::DateTime date) {
    if (IsArabic()) return engine::Format("{0} {1} {2:D2}", date.Year(), MonthTerm(date.Month()), date.Day());
    return engine::Format("{0:D2} {1} {2}", date.Day(), ShortMonthName(date.Month()), date.Year());
}

std::string MonthYearTitle(engine::DateTime date) {
    if (IsArabic()) return engine::Format("{0} {1}", date.Year(), MonthTerm(date.Month()));
    const engine::Culture culture = LanguageDefines::CultureOf(Language());
    // Upper case goes through the culture because casing rules differ between languages; the
    // Arabic branch has returned before this.
    return engine::Format("{0} {1}", culture.ToUpper(MonthName(date.Month())), date.Year());
}

}  // namespace DateText

#include "engine/locale/culture.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

using Symbols = icu::DateFormatSymbols;
using NameList = const icu::UnicodeString* (Symbols::*)(int32_t&, Symbols::DtContextType,
                                                        Symbols::DtWidthType) const;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

icu::Locale LocaleOf(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    locale.setKeywordValue("calendar", "gregorian", status);
    return locale;
}

std::string NameAt(const std::string& culture, NameList list, Symbols::DtWidthType width, int index,
                   Symbols::DtContextType context = Symbols::STANDALONE) {
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(LocaleOf(culture), status);
    if (U_FAILURE(status)) return {};
    int32_t count = 0;
    const icu::UnicodeString* names = (symbols.*list)(count, context, width);
    return index >= 0 && index < count ? ToUtf8(names[index]) : std::string();
}

}  // namespace

std::string Culture::MonthName(int month) const {
    return NameAt(_name, &Symbols::getMonths, Symbols::WIDE, month - 1);
}

std::string Culture::ShortMonthName(int month) const {
    return NameAt(_name, &Symbols::getMonths, Symbols::ABBREVIATED, month - 1, Symbols::FORMAT);
}

// ICU counts the days from 1 and leaves entry 0 empty.
std::string Culture::ShortDayName(int dayOfWeek) const {
    return NameAt(_name, &Symbols::getWeekdays, Symbols::ABBREVIATED, dayOfWeek + 1);
}

std::string Culture::NarrowDayName(int dayOfWeek) const {
    return NameAt(_name, &Symbols::getWeekdays, Symbols::NARROW, dayOfWeek + 1);
}

std::string Culture::ToUpper(std::string_view text) const {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(LocaleOf(_name)));
}

}  // namespace engine

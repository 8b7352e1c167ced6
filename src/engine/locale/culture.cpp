/*
 * Answers names of months and days, upper case and date texts for one language tag through ICU.
 * The methods share only the tag and build their ICU objects anew on each call. The name methods
 * all go through NameAt and differ in list, width and index.
 */
#include "engine/locale/culture.h"

#include <memory>

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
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
    // Some regions default to another calendar: th-TH would count Buddhist years and write 2026 as
    // 2569.
    locale.setKeywordValue("calendar", "gregorian", status);
    return locale;
}

std::string NameAt(const std::string& culture, NameList list, Symbols::DtWidthType width, int index,
                   Symbols::DtContextType context = Symbols::STANDALONE) {
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(LocaleOf(culture), status);
    if (U_FAILURE(status)) return {};
    int32_t count = 0;
    // The array belongs to symbols, so the name is copied out before that goes out of scope.
    const icu::UnicodeString* names = (symbols.*list)(count, context, width);
    return index >= 0 && index < count ? ToUtf8(names[index]) : std::string();
}

/// Spaces that some cultures put before "PM" become plain ones, and the marks that order a right-to-left
/// date on screen are dropped.
icu::UnicodeString& Plain(icu::UnicodeString& text) {
    // The narrow no-break space and the ordinary no-break space.
    text.findAndReplace(icu::UnicodeString(char16_t{0x202F}), " ")
        .findAndReplace(icu::UnicodeString(char16_t{0xA0}), " ");
    // The left-to-right, right-to-left and Arabic letter marks, none of which is visible.
    for (const char16_t mark : {char16_t{0x200E}, char16_t{0x200F}, char16_t{0x061C}}) {
        text.findAndReplace(icu::UnicodeString(mark), icu::UnicodeString());
    }
    return text;
}

}  // namespace

std::string Culture::MonthName(int month) const {
    return NameAt(_name, &Symbols::getMonths, Symbols::WIDE, month - 1);
}

std::string Culture::ShortMonthName(int month) const {
    // The form matters in some languages: in Russian, May is "май" on its own but "мая" in a date.
    return NameAt(_name, &Symbols::getMonths, Symbols::ABBREVIATED, month - 1, Symbols::FORMAT);
}

// ICU counts the days from 1 and leaves entry 0 empty.
std::string Culture::ShortDayName(int dayOfWeek) const {
    // Sunday, 0, reads entry 1 and Saturday, 6, reads entry 7. A day of -1 meets the empty entry
    // 0, and 7 lies past the end.
    return NameAt(_name, &Symbols::getWeekdays, Symbols::ABBREVIATED, dayOfWeek + 1);
}

std::string Culture::NarrowDayName(int dayOfWeek) const {
    return NameAt(_name, &Symbols::getWeekdays, Symbols::NARROW, dayOfWeek + 1);
}

std::string Culture::DateAndTime(DateTime moment) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = LocaleOf(_name);
    // Cultures such as Arabic ones may use other digits by default.
    locale.setKeywordValue("numbers", "latn", status);
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) return {};
    // "j" is the culture's own clock, of 12 or 24 hours.
    const icu::UnicodeString pattern =
        patterns->getBestPattern("yMd", status) + " " + patterns->getBestPattern("jmmss", status);
    // The generator orders the fields for the culture, and the format needs the same locale for
    // its digits and day halves.
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) return {};
    // Without this the format would shift the moment into the machine's time zone. The format
    // takes ownership of the zone.
    format.adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    icu::UnicodeString text;
    // ICU takes a moment as milliseconds since the start of 1970.
    format.format((moment - DateTime::UnixEpoch()).TotalMilliseconds(), text);
    return ToUtf8(Plain(text));
}

std::string Culture::ToUpper(std::string_view text) const {
    // The language matters: Turkish turns "i" into "İ". The result may also be longer, as "ß"
    // becomes "SS".
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(LocaleOf(_name)));
}

}  // namespace engine

/*
 * Puts a count into a translated text and picks the word forms that agree with it. TranslateCount
 * restores mirrored placeholders, has ChoosePlurals settle the bracketed choices by ICU's
 * category, and formats the number last. In English, "{0} [one:day/other:days]" with 3 becomes
 * "{0} days", then "3 days".
 */
#include "engine/locale/plural.h"

#include <memory>

#include <unicode/plurrule.h>

#include "engine/base/format.h"
#include "engine/locale/localization.h"
#include "engine/locale/placeholders.h"

namespace engine {
namespace {

std::string FormFor(const std::string& category, std::string_view forms) {
    // For "few" in "one:day/other:days" the first form is dropped, and the last is kept although
    // it does not match.
    for (size_t end = forms.find('/'); end != std::string_view::npos && !forms.starts_with(category + ':');
         end = forms.find('/')) {
        forms.remove_prefix(end + 1);
    }
    forms = forms.substr(0, forms.find('/'));
    // Without a colon, npos + 1 wraps to 0 and the whole form is returned.
    return std::string(forms.substr(forms.find(':') + 1));
}

}  // namespace

std::string PluralCategory(int count, const std::string& languageCode) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(languageCode.c_str(), status));
    std::string category;
    if (U_SUCCESS(status)) rules->select(count).toUTF8String(category);
    return category;
}

std::string ChoosePlurals(std::string text, int count, const std::string& languageCode) {
    for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open)) {
        const size_t close = text.find(']', open);
        if (close == std::string::npos) break;
        const std::string_view forms = std::string_view(text).substr(open + 1, close - open - 1);
        // FormFor returns a copy, as forms is a view into the very text that replace changes.
        text.replace(open, close - open + 1, FormFor(PluralCategory(count, languageCode), forms));
    }
    return text;
}

std::string TranslateCount(std::string_view term, int count) {
    const std::string text = UnmirrorPlaceholders(Translate(term));
    return Format(ChoosePlurals(text, count, Global<Localization>().LanguageCode()), count);
}

}  // namespace engine

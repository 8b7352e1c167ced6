#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/globals.h"
#include "engine/base/signal.h"

namespace engine {

/// The texts of the current language, from assets/texts/<Language>.json: `Global<Localization>()`.
class Localization {
public:
    /// "English" at first.
    const std::string& Language() const { return _language; }
    /// A language that the table does not have changes nothing.
    void SetLanguage(std::string_view language);
    bool HasLanguage(std::string_view language) const;
    /// "fr", "zh", ...
    std::string LanguageCode() const;
    bool IsRightToLeft() const;
    Signal<> OnLanguageChanged;

    bool HasTerm(std::string_view term);
    /// A missing term is logged as an error and answered with itself.
    std::string Translate(std::string_view term);

private:
    std::string _language = "English";
    std::map<std::string, std::string, std::less<>> _texts;
};

inline std::string Translate(std::string_view term) {
    return Global<Localization>().Translate(term);
}

}  // namespace engine

/*
 * Looks up texts by term in the current language, whose table is read on first need rather than
 * when the language is set. A fixed list decides which language names are accepted. Lookups go
 * through HasTerm, which loads the table, so an empty map stands for one not yet read.
 */
#include "engine/locale/localization.h"

#include <algorithm>
#include <array>

#include "engine/assets/fields.h"
#include "engine/base/log.h"

namespace engine {
namespace {

struct KnownLanguage {
    std::string_view name;
    std::string_view code;
    bool rightToLeft = false;
};

constexpr std::array<KnownLanguage, 10> LANGUAGES{{
    {"English", "en"},
    {"Vietnamese", "vi"},
    {"Arabic", "ar", true},
    {"Spanish", "es"},
    {"French", "fr"},
    {"German", "de"},
    {"Indonesian", "id"},
    {"Chinese", "zh"},
    {"Russian", "ru"},
    {"Portuguese", "pt"},
}};

const KnownLanguage* FindLanguage(std::string_view name) {
    const auto* const found = std::ranges::find(LANGUAGES, name, &KnownLanguage::name);
    return found == LANGUAGES.end() ? nullptr : found;
}

}  // namespace

void Localization::SetLanguage(std::string_view language) {
    // Unknown names stop here, so _language is always in LANGUAGES and LanguageCode and
    // IsRightToLeft never get null from FindLanguage.
    if (language == _language || !HasLanguage(language)) return;
    _language = language;
    // Cleared before the signal, so that a listener that translates reads the new language.
    _texts.clear();
    OnLanguageChanged();
}

bool Localization::HasLanguage(std::string_view language) const {
    return FindLanguage(language) != nullptr;
}

std::string Localization::LanguageCode() const {
    return std::string(FindLanguage(_language)->code);
}

bool Localization::IsRightToLeft() const {
    return FindLanguage(_language)->rightToLeft;
}

bool Localization::HasTerm(std::string_view term) {
    if (_texts.empty()) {
        ReadAssetFile("texts/" + _language, BuiltInAssets(),
                      [this](const FieldValue& table) { ReadField(table, _texts); });
    }
    return _texts.contains(term);
}

std::string Localization::Translate(std::string_view term) {
    // HasTerm has loaded the table and seen the term, so this find cannot fail.
    if (HasTerm(term)) return _texts.find(term)->second;
    LogError("Missing term " + std::string(term) + " in " + _language);
    return std::string(term);
}

}  // namespace engine

#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/locale/culture.h"

/// The ten interface languages.
namespace LanguageDefines {

inline constexpr std::string_view LANG_EN = "English";
inline constexpr std::string_view LANG_VI = "Vietnamese";
inline constexpr std::string_view LANG_AR = "Arabic";
inline constexpr std::string_view LANG_ES = "Spanish";
inline constexpr std::string_view LANG_FR = "French";
inline constexpr std::string_view LANG_DE = "German";
inline constexpr std::string_view LANG_ID = "Indonesian";
inline constexpr std::string_view LANG_ZH = "Chinese";
inline constexpr std::string_view LANG_RU = "Russian";
inline constexpr std::string_view LANG_PT = "Portuguese";

struct CultureInfo {
    std::string_view language;
    std::string_view culture;
};

/// Content with one entry per language is indexed by position in this list: never reorder it.
inline constexpr std::array<CultureInfo, 10> CultureInfos{{
    {LANG_EN, "en-US"},
    {LANG_VI, "vi-VN"},
    {LANG_AR, "ar-SA"},
    {LANG_ES, "es-ES"},
    {LANG_FR, "fr-FR"},
    {LANG_DE, "de-DE"},
    {LANG_ID, "id-ID"},
    {LANG_ZH, "zh-CN"},
    {LANG_RU, "ru-RU"},
    {LANG_PT, "pt-PT"},
}};

constexpr std::optional<size_t> PositionOf(std::string_view language) {
    for (size_t position = 0; position < CultureInfos.size(); ++position) {
        if (CultureInfos[position].language == language) return position;
    }
    return std::nullopt;
}

/// English for a name that is not in the list.
inline engine::Culture CultureOf(std::string_view language) {
    return engine::Culture(CultureInfos[PositionOf(language).value_or(0)].culture);
}

/// The culture that writes a language's dates and times. Arabic writes them as English does, with Latin
/// digits and "AM" and "PM", and takes its month names from its own terms.
inline engine::Culture DateCultureOf(std::string_view language) {
    return CultureOf(language == LANG_AR ? LANG_EN : language);
}

}  // namespace LanguageDefines

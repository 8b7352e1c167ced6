/*
 * Picks a text by the position of the player's language in CultureInfos, or the English one for an
 * unlisted language.
 */
#include "data/content/languages.h"

#include "data/content/language_defines.h"
#include "data/records/user_profile_data.h"

std::optional<std::string> TextInPlayersLanguage(const std::vector<std::string>& texts) {
    // The exact size also keeps the index below in range.
    if (texts.size() != LanguageDefines::CultureInfos.size()) return std::nullopt;
    return texts[LanguageDefines::PositionOf(Kavrin::UserProfileData::Ins().Language).value_or(0)];
}

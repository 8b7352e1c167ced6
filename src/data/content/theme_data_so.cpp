/*
 * Spells a theme's name in lower case and pairs the theme's fields with their keys.
 */
#include "data/content/theme_data_so.h"

#include <cctype>

#include "engine/assets/fields.h"

namespace Kavrin::Themes {

std::string ThemeDataSO::LowerCaseName() const {
    std::string name = ThemeName;
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF, and a plain char can be negative. Bytes are changed one at a time, so in the
    // default C locale only A to Z are affected.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

void ThemeDataSO::Describe(engine::Fields& fields) {
    fields("ThemeName", ThemeName)("NameTerm", NameTerm);
    fields("ThemeIcon", ThemeIcon);
    fields("ThemeNumberIcons", ThemeNumberIcons);
    fields("ThemeNumberInActiveIcons", ThemeNumberInActiveIcons);
    fields("ThemeNumberGemIcons", ThemeNumberGemIcons);
    fields("BlockNormal", BlockNormal);
    fields("BlockSelected", BlockSelected);
    fields("ThemeNumberColor", ThemeNumberColor);
    fields("ThemeNumberColorSelected", ThemeNumberColorSelected);
    fields("ThemeTitleColor", ThemeTitleColor);
    fields("FrameBlock", FrameBlock);
    fields("BoardDarkBackground", BoardDarkBackground);
    fields("BorderBackground", BorderBackground);
    fields("ThemeBackground", ThemeBackground);
    fields("Type", Type);
}

}  // namespace Kavrin::Themes

#pragma once

#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/base/color.h"

namespace engine {
class Fields;
}

namespace Kavrin::Themes {

/// One look of the board. Its id is its place in the game definitions' list.
struct ThemeDataSO {
    enum class ThemType { Free, Reward };

    std::string ThemeName;  // in reports
    std::string NameTerm;   // in the chooser
    engine::Picture ThemeIcon;
    std::vector<engine::Picture> ThemeNumberIcons;  // all three by digit
    std::vector<engine::Picture> ThemeNumberInActiveIcons;
    std::vector<engine::Picture> ThemeNumberGemIcons;
    engine::Picture BlockNormal;
    engine::Picture BlockSelected;
    engine::Color ThemeNumberColor;
    engine::Color ThemeNumberColorSelected;
    engine::Color ThemeTitleColor;
    engine::Picture FrameBlock;
    engine::Picture BoardDarkBackground;
    engine::Picture BorderBackground;
    engine::Picture ThemeBackground;
    ThemType Type = ThemType::Free;

    /// The name as analytics and ad placements spell it.
    std::string LowerCaseName() const;
    void Describe(engine::Fields& fields);
};

}  // namespace Kavrin::Themes

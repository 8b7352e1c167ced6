#pragma once

#include <vector>

#include "data/content/theme_data_so.h"
#include "engine/draw/image.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

/// One theme's card in the chooser. A tap tries the theme, after a rewarded video if it is still locked.
class CustomThemeItem : public engine::Component {
public:
    /// A free theme becomes the player's by being listed.
    void SetupItemTheme(int themeId, const Kavrin::Themes::ThemeDataSO& theme);
    void OnClickSelect();
    void OnClickButtonRewardAds();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void SetupUI(const Kavrin::Themes::ThemeDataSO& theme);
    void SetupButton();

    engine::Handle<engine::Button> _btnTheme;
    engine::Handle<engine::Image> _bg;
    engine::Handle<engine::Image> _bgButtonSelect;
    engine::Handle<engine::Label> _txtName;
    engine::Handle<engine::Node> _imgTick;
    engine::Handle<engine::Node> _groupLock;
    engine::Handle<engine::Node> _borderNormal;
    engine::Handle<engine::Node> _borderSelect;
    std::vector<engine::Handle<engine::Image>> _listTile;
    std::vector<engine::Handle<engine::Image>> _listTileNum;

    int _themeId = 0;
    const Kavrin::Themes::ThemeDataSO* _theme = nullptr;
};

/*
 * Fills a theme card from its data and from the player's theme record. The record is asked again
 * at each tap, so the same button selects an unlocked theme or offers a video for a locked one.
 * Both ways end in SetCurrentTheme, which only tries the theme; the dialog around the cards
 * decides whether it is kept.
 */
#include "progression/themes/custom_theme_item.h"

#include "core/audio/sound_manager.h"
#include "core/log/game_log.h"
#include "data/records/theme_profile_data.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

using Kavrin::ThemeProfileData;
using Kavrin::Themes::ThemeDataSO;

REGISTER_COMPONENT(CustomThemeItem);

void CustomThemeItem::Describe(engine::Fields& fields) {
    fields("_btnTheme", _btnTheme)("_bg", _bg)("_bgButtonSelect", _bgButtonSelect)("_txtName", _txtName);
    fields("_imgTick", _imgTick)("_groupLock", _groupLock);
    fields("_listTile", _listTile)("_listTileNum", _listTileNum);
    fields("_BorderNormal", _borderNormal)("_BorderSelect", _borderSelect);
}

void CustomThemeItem::OnCreate() {
    _btnTheme->OnClick.Connect(*this, [this] {
        if (ThemeProfileData::Ins().IsThemeUnlocked(_themeId)) {
            OnClickSelect();
        } else {
            OnClickButtonRewardAds();
        }
    });
}

// Can be called again on the same card to refresh it. The theme is kept by pointer for the later
// tap, so the data must outlive the card or be set anew.
void CustomThemeItem::SetupItemTheme(int themeId, const ThemeDataSO& theme) {
    _themeId = themeId;
    _theme = &theme;
    GetNode().SetId("theme_" + std::to_string(themeId));
    auto& record = ThemeProfileData::Ins();
    // Runs before SetupButton, which reads the unlocked state; otherwise a free theme would first
    // be drawn with its lock.
    if (theme.Type == ThemeDataSO::ThemType::Free && !record.IsThemeUnlocked(themeId)) {
        record.UnlockTheme(themeId);
    }
    SetupUI(theme);
    SetupButton();
}

void CustomThemeItem::SetupUI(const ThemeDataSO& theme) {
    _bg->SetPicture(theme.ThemeBackground);
    _bgButtonSelect->SetPicture(theme.ThemeIcon);
    _txtName->SetTerm(theme.NameTerm);
    _txtName->SetColor(theme.ThemeTitleColor);
    for (const auto& tile : _listTile) tile->SetPicture(theme.BlockNormal);
    // Icon 0 is skipped: digit 1 goes to the first tile, digit 2 to the second. The loop ends at
    // the shorter list, so 3 tiles with icons 0 to 2 fill two tiles and leave the third as it was.
    for (size_t digit = 1; digit <= _listTileNum.size() && digit < theme.ThemeNumberIcons.size(); ++digit) {
        _listTileNum[digit - 1]->SetPicture(theme.ThemeNumberIcons[digit]);
        _listTileNum[digit - 1]->SetColor(theme.ThemeNumberColor);
    }
}

// The tick and borders follow the current theme, the lock and select button the unlocked state.
// The two are read separately, so an unlocked theme that is not in use shows the button without a
// tick.
void CustomThemeItem::SetupButton() {
    const auto& record = ThemeProfileData::Ins();
    const bool current = record.CurrentTheme == _themeId;
    const bool unlocked = record.IsThemeUnlocked(_themeId);
    _imgTick->SetActive(current);
    _borderSelect->SetActive(current);
    _borderNormal->SetActive(!current);
    _groupLock->SetActive(!unlocked);
    _bgButtonSelect->GetNode().SetActive(unlocked);
}

void CustomThemeItem::OnClickSelect() {
    SoundManager::Instance().PlaySoundClick(true);
    ThemeProfileData::Ins().SetCurrentTheme(_themeId);
}

void CustomThemeItem::OnClickButtonRewardAds() {
    SoundManager::Instance().PlaySoundClick(true);
    const std::string placement = "unlock_" + _theme->LowerCaseName();
    // The callback holds the id and not the card, so the reward goes to the theme that was tapped
    // even if the card is set up for another one meanwhile.
    Sorbel::AdsManager::ShowRewardBasedVideo(
        [id = _themeId, name = _theme->ThemeName, placement](bool rewarded) {
            // Without the reward nothing changes: the theme stays locked and no unlock is logged.
            if (!rewarded) return;
            SoundManager::Instance().PlaySoundUnlockTheme();
            ThemeProfileData::Ins().UnlockTheme(id);
            ThemeProfileData::Ins().SetCurrentTheme(id);
            GameLog::LogI(engine::Format("[Tracking video]: {0}", placement));
            FirebaseAnalyticsController::LogEventParams(TrackingDefines::THEME_UNLOCK,
                                                        {{"theme_name", name}});
        },
        placement);
}

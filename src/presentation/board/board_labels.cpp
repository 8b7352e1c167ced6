/*
 * Fills in the stage text, the daily target and the themed background pictures around the board.
 * Init sets everything for one game mode, and later changes arrive by event: a theme change
 * redraws the background, a language change rewrites the stage text. The theme subscription lasts
 * from OnEnable to OnDisable. Most widgets are tested before use, so a layout may leave them
 * unset.
 */
#include "presentation/board/board_labels.h"

#include "core/events/event_dispatch.h"
#include "data/content/theme_data_so.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/locale/localization.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "presentation/common/play.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/hud/top_bar.h"
#include "screens/language/panel_change_language.h"

using namespace engine;

REGISTER_COMPONENT(BoardLabels);

void BoardLabels::Describe(Fields& fields) {
    fields("stageTxt", _stageTxt)("txtConditionUnlockTheme", _txtConditionUnlockTheme);
    fields("dailyTarget", _dailyTarget)("dailyTargetScoreTxt", _dailyTargetScoreTxt)("badgeFill", _badgeFill);
    fields("darkBackground", _darkBackground)("borderBackground", _borderBackground);
}

void BoardLabels::OnEnable() {
    Kavrin::EventDispatch::AddEvent(
        *this, [this] { UpdateBackground(); }, Play::UPDATE_THEME);
}

void BoardLabels::OnDisable() {
    Kavrin::EventDispatch::RemoveEvent(*this);
}

void BoardLabels::Init(InGameHUD& hud, GameMode mode) {
    UpdateStage(mode);
    // The handler carries its own copy of the mode, because the component keeps none in a field.
    PanelChangeLanguage::OnChangeLanguage().Reconnect(*this, [this, mode] { UpdateStage(mode); });
    // The theme event only covers later changes, so the current theme's pictures have to be set
    // here once.
    UpdateBackground();
    if (_txtConditionUnlockTheme) {
        _txtConditionUnlockTheme->GetNode().SetActive(!Kavrin::ThemeProfileData::Ins().IsUnlocked());
    }

    // Both conditions must hold: a daily flag in another mode leaves the target hidden and the top
    // bar without this badge fill.
    const bool daily = mode == GameMode::Score && Play::IsDaily();
    if (_dailyTarget) _dailyTarget->SetActive(daily);
    if (daily && _badgeFill && hud.GetTopBar()) hud.GetTopBar()->SetDailyBadgeFill(*_badgeFill);
    if (mode == GameMode::Score) LogInfo("[Daily] Set target score ZoGameBoardUI ");
    // Runs in every mode. Only the active state of _dailyTarget, set above, depends on the daily
    // challenge.
    UpdateDailyTarget();
}

// In reading order for every language: the label turns it round for Arabic.
void BoardLabels::UpdateStage(GameMode mode) {
    if (!_stageTxt) return;
    // Joins the translated word and the mode's own stage number, so stage 12 reads as the word, a
    // colon and 12.
    _stageTxt->SetText(
        Format("{0}: {1}", Translate("TXT_STAGE"), Kavrin::UserProfileData::Ins().GetStage(mode)));
}

void BoardLabels::UpdateDailyTarget() {
    if (_dailyTargetScoreTxt) _dailyTargetScoreTxt->SetText(std::to_string(Play::DailyTarget()));
}

void BoardLabels::UpdateBackground() {
    if (_darkBackground) _darkBackground->SetPicture(Play::Theme().BoardDarkBackground);
    if (_borderBackground) _borderBackground->SetPicture(Play::Theme().BorderBackground);
}

/*
 * Runs a short chain: the button hides this dialog, opens the settings and waits for them to close
 * before the held-back popups start. The shared hide signal of the settings links the two halves.
 */
#include "screens/offers/dialog_achievement_leaderboard_announcement.h"

#include "core/audio/sound_manager.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/home/home_popups.h"
#include "screens/settings/dialog_setting.h"

REGISTER_COMPONENT(DialogAchievementLeaderboardAnnouncement);

void DialogAchievementLeaderboardAnnouncement::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_btnTryNow", _btnTryNow);
}

void DialogAchievementLeaderboardAnnouncement::OnCreate() {
    _btnTryNow->OnClick.Connect(*this, [this] { TryNow(); });
}

void DialogAchievementLeaderboardAnnouncement::Show(bool animation) {
    SoundManager::Instance().Play(SoundManager::SOUND_POPUP_SHOW);
    BaseDialog::Show(animation);
}

void DialogAchievementLeaderboardAnnouncement::TryNow() {
    Hide(true);
    BaseDialog* settings = DialogManager::Instance().GetDialog(DialogType::Setting);
    if (!settings) return;
    // Connected before the settings are shown, so that their closing cannot be missed.
    DialogSetting::OnHide().Reconnect(*this, [this] { OnSettingsHide(); });
    settings->Show(true);
}

// The journey and event popups were held back for the announcement; now it is their turn.
void DialogAchievementLeaderboardAnnouncement::OnSettingsHide() {
    // Without this, every later closing of the settings would start the popups again.
    DialogSetting::OnHide().Disconnect(*this);
    HomePopups::AnnounceJourneyThenEvent();
}

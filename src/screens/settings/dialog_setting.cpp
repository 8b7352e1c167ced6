/*
 * Runs the settings dialog, both over a game in play and away from one. Init connects the buttons;
 * Show notes the highlighted hint, blocks the board's input and saves the game, and Hide gives the
 * input back and draws the hint again. Both ask BindBoard whether there is a board to act on. The
 * sound and vibration switches change the profile first and then redraw their marks from it.
 */
#include "screens/settings/dialog_setting.h"

#include "core/audio/sound_manager.h"
#include "core/log/game_log.h"
#include "core/utils/game_utils.h"
#include "data/content/language_defines.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "platform/device.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/language/panel_change_language.h"
#include "screens/offers/external_links.h"
#include "screens/registry/c_screen.h"
#include "screens/settings/announcement_highlight.h"
#include "screens/settings/games_service_screens.h"
#include "services/ads/in_game/gadsme_pos_control.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/games/leaderboards.h"
#include "services/support/help_shift_controller.h"

using Kavrin::UserProfileData;

REGISTER_COMPONENT(DialogSetting);

namespace {

constexpr float POPUP_VOLUME = 0.6f;
constexpr float HELP_DELAY = 1;

struct SettingsEvents {
    engine::Signal<> shown;
    engine::Signal<> hidden;
};

void OpenGroupPage() {
    SoundManager::Instance().PlaySoundClick();
    const engine::Culture culture = LanguageDefines::CultureOf(UserProfileData::Ins().Language);
    // A culture named en-US adds ?locale=en-US. The page address must not have a query of its own,
    // as the question mark is added here.
    ExternalLinks::Open(ExternalLinks::GroupPage() + "?locale=" + culture.Name());
}

}  // namespace

engine::Signal<>& DialogSetting::OnShow() {
    // The signals live in one global object, so connections to them do not depend on a particular
    // dialog.
    return engine::Global<SettingsEvents>().shown;
}

engine::Signal<>& DialogSetting::OnHide() {
    return engine::Global<SettingsEvents>().hidden;
}

void DialogSetting::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_btnClose", _btnClose)("_btnSound", _btnSound)("_gameObjectDisableSound",
                                                           _gameObjectDisableSound);
    fields("_btnVibrate", _btnVibrate)("_gameObjectDisableVibrate", _gameObjectDisableVibrate);
    fields("_btnChangeLanguage", _btnChangeLanguage)("_txtCurrentLanguage", _txtCurrentLanguage);
    fields("_pnlChangeLanguage", _pnlChangeLanguage)("_btnTutorial", _btnTutorial);
    fields("_btnHelpCenter", _btnHelpCenter)("_btnFacebook", _btnFacebook)("_btnLeaderboard",
                                                                           _btnLeaderboard);
    fields("_btnAchievement", _btnAchievement)("_btnCancel", _btnCancel)("_highlight", _highlight);
    fields("_txtVersion", _txtVersion)("_gadsmePosControl", _gadsmePosControl);
}

void DialogSetting::Init() {
    BaseDialog::Init();
    // Connected here and not in Show, which can run many times and would add the handlers again
    // each time.
    WireButtons();
    _txtVersion->SetText("v" + engine::Service<platform::Device>().Facts().applicationVersion);
    UpdateLanguageButton(_pnlChangeLanguage->GetCurrentDisplayingLanguage());
}

void DialogSetting::WireButtons() {
    _btnClose->OnClick.Connect(*this, [this] {
        SoundManager::Instance().PlaySoundClick(false);
        // The language panel is closed along with the dialog, so that it is not still open the
        // next time.
        _pnlChangeLanguage->SetOpen(false);
        Hide(true);
    });
    _btnSound->OnClick.Connect(*this, [this] { OnClickSound(); });
    _btnVibrate->OnClick.Connect(*this, [this] { OnClickVibrate(); });
    _btnTutorial->OnClick.Connect(*this, [this] { OnClickTutorial(); });
    _btnHelpCenter->OnClick.Connect(*this, [this] { OnClickHelpCenter(); });
    _btnFacebook->OnClick.Connect(*this, OpenGroupPage);
    _btnChangeLanguage->OnClick.Connect(*this, [this] {
        SoundManager::Instance().PlaySoundClick();
        _pnlChangeLanguage->SetCurrentLanguageOnStart();
        _pnlChangeLanguage->SetOpen(true);
    });
    _btnLeaderboard->OnClick.Connect(*this, [this] {
        PrepareGamesService();
        GamesServiceScreens::OpenLeaderboard();
    });
    _btnAchievement->OnClick.Connect(*this, [this] {
        PrepareGamesService();
        GamesServiceScreens::OpenAchievements();
    });
    _btnCancel->OnClick.Connect(*this, [this] { OnClickCancel(true); });
}

void DialogSetting::Show(bool animation) {
    // Read on every Show, so that the dialog's base height follows the ad position as it is now.
    UpdateBasePosY(_gadsmePosControl->GetPosition().y);
    Kavrin::JourneyAssetBundleManager::Instance().CheckRetryDownloadingBundle();
    // OnShow fires only when there is no board, while Hide fires OnHide in both cases. Listeners
    // cannot count on the two coming in pairs.
    if (ZoGameBoardUI* view = BindBoard()) {
        // The tiles are noted before the input is switched off and kept for Hide, which needs them
        // to bring the hint back.
        _hintHighlightedTiles = view->HintHighlightTiles();
        view->SetEnableInput(false);
        GlobalInfo::SaveGame();
    } else {
        OnShow()();
    }
    SoundManager::Instance().Play(SoundManager::SOUND_POPUP_SHOW, POPUP_VOLUME);
    // Checked on every Show, since the notice may have become due or been dismissed since the last
    // one.
    _highlight->Refresh();
    UpdateSwitches();
    BaseDialog::Show(animation);
}

void DialogSetting::Hide(bool animation) {
    // The board is looked up again, as it may have gone or been replaced while the dialog was
    // open.
    if (ZoGameBoardUI* view = BindBoard()) {
        view->SetEnableInput(true);
        RestoreHint(*view);
    }
    // Cleared also without a board, so that tiles of this game are never highlighted on a later
    // one.
    _hintHighlightedTiles.clear();
    BaseDialog::Hide(animation);
    OnHide()();
}

// Returns the board of the game in play, or null. A kept board is dropped once no game is on or
// its node is being destroyed; a new one is then fetched, provided that GameManager has a game
// reference.
ZoGameBoardUI* DialogSetting::BindBoard() {
    const GameManager& manager = GameManager::Ins();
    // Every screen but PortalScreen counts as in game, and PortalScreen does too while
    // IsGamePlaying is set.
    const bool inGame = !CScreen::IsCurrent(ScreenType::PortalScreen) || manager.IsGamePlaying;
    if (!inGame || (board && board->GetNode().IsBeingDestroyed())) board = nullptr;
    if (!board && inGame && manager.GetGameRef()) board = manager.GetGameRef()->BoardUI();
    return board.Get();
}

void DialogSetting::RestoreHint(ZoGameBoardUI& view) {
    // A hint joins two tiles, so with fewer there was none to restore. This also guards the two
    // index accesses below.
    if (_hintHighlightedTiles.size() < 2) return;
    // Old connectors go first, or the new one would be drawn on top of them.
    view.DestroyExistedHintConnectors();
    view.EnableHint(_hintHighlightedTiles[0], _hintHighlightedTiles[1]);
    view.DrawHintConnector(_hintHighlightedTiles[0], _hintHighlightedTiles[1], true);
}

void DialogSetting::OnClickCancel(bool withSound) {
    // PrepareGamesService passes false because it plays the click itself; the player would
    // otherwise hear two.
    if (withSound) SoundManager::Instance().PlaySoundClick();
    _highlight->Dismiss();
}

void DialogSetting::UpdateLanguageButton(const std::string& displayingLanguage) {
    _txtCurrentLanguage->SetText(displayingLanguage);
}

void DialogSetting::PlayTutorial() {
    flow::HideAudioAd();
    // The flags are set before the screen is shown, so that it finds them in place as it opens.
    ZoTutorialController::Flags().IsTutorialPlaying = true;
    ZoTutorialController::Flags().IsDialogPlaying = true;
    ZoTutorialController::Flags().HasJustPlayTutorial = true;
    CScreen::GetScreen(ScreenType::TutorialGameScreen)->Show(true);
}

void DialogSetting::PlayHelpCenter() {
    Kavrin::HelpShiftController::Ins().ShowHelp();
}

void DialogSetting::SyncScoreToLeaderboard() {
    GameLog::LogI("Sync score to leaderboard");
    Leaderboards::SyncBestScore();
}

void DialogSetting::UpdateSwitches() {
    // The objects mark the off state, hence the negation: with soundOn false the mark is visible.
    _gameObjectDisableSound->SetActive(!UserProfileData::Ins().soundOn);
    _gameObjectDisableVibrate->SetActive(!UserProfileData::Ins().vibrateOn);
}

// In both switches, the sound and the click are silent of themselves while they are switched off.
void DialogSetting::OnClickSound() {
    GameUtils::Vibrate();
    // Switched before the toggle sound plays: turning the sound on is confirmed by hearing it,
    // turning it off stays quiet.
    UserProfileData::Ins().SwitchSound();
    SoundManager::Instance().Play(SoundManager::SOUND_TOGGLE);
    UpdateSwitches();
}

void DialogSetting::OnClickVibrate() {
    // Switched before Vibrate, so that turning vibration on is felt at once and turning it off is
    // not.
    UserProfileData::Ins().SwitchVibrateOn();
    SoundManager::Instance().Play(SoundManager::SOUND_TOGGLE);
    GameUtils::Vibrate();
    UpdateSwitches();
}

void DialogSetting::OnClickTutorial() {
    FirebaseAnalyticsController::LogEvent("tutorial_settings_begin");
    SoundManager::Instance().PlaySoundClick();
    PlayTutorial();
    // Not hidden: the end of the tutorial switches it on again as it was.
    GetNode().SetActive(false);
}

void DialogSetting::OnClickHelpCenter() {
    SoundManager::Instance().PlaySoundClick();
    // The loading dialog may be missing; help then still opens after the delay, just without it.
    if (BaseDialog* loading = DialogManager::Instance().GetDialog(DialogType::Loading)) loading->Show(true);
    // Leaves the loading dialog up for 1 s and removes it before help opens, so that it is not
    // still there when the player returns. The delay is bound to this dialog.
    engine::tween::Delay(*this, HELP_DELAY, [] {
        DialogManager::Instance().Remove(DialogType::Loading);
        PlayHelpCenter();
    });
}

void DialogSetting::PrepareGamesService() {
    // Opening either games screen counts as having seen the notice. The check keeps Dismiss from
    // saving the profile and starting its fades on each later tap.
    if (AnnouncementHighlight::IsDue()) OnClickCancel(false);
    SoundManager::Instance().PlaySoundClick();
}

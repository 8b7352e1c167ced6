/*
 * Turns taps on the home screen into game starts, tab changes and dialogs. New games pass through
 * OnClick_NewGame and resumed ones through OnClick_Continue; both work out a tracking reason, may
 * wait for an advertisement, and meet in PlayGame, which raises OnEnterGame for the owning screen.
 * Whatever runs after such a wait is wrapped by WhileHome, which relies on the single registered
 * home that Ins returns. UpdateDisplay must run before the buttons are used, since it decides
 * which are visible and whether a new classic game needs confirming.
 */
#include "screens/home/portal_screen_object.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/log/game_log.h"
#include "core/utils/game_utils.h"
#include "data/content/journey.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/records/journey_profile_data.h"
#include "data/records/user_profile_data.h"
#include "data/store/local_data.h"
#include "engine/draw/graphic.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_variables.h"
#include "game/scene/game.h"
#include "progression/daily/dialog_daily_tutorial.h"
#include "progression/journey/dialogs/dialog_continue_journey.h"
#include "screens/cards/daily_panel.h"
#include "screens/cards/feature_panel.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/home/game_start.h"
#include "screens/home/score_table.h"
#include "screens/offers/dialog_new_game_classic.h"
#include "screens/tabs/tab_defines.h"
#include "screens/tabs/tab_system.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"
#include "services/analytics/tracking_utils.h"

namespace tween = engine::tween;
using Kavrin::EventDispatch;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(PortalScreenObject);

namespace {

constexpr float GLOW_SECONDS = 1;

engine::Handle<PortalScreenObject>& LiveHome() {
    return engine::Global<engine::Handle<PortalScreenObject>>();
}

void LogStart(GameMode mode, GamePlay gamePlay, std::string_view reason) {
    GameLog::LogC(
        engine::Format("TrackingInter: Mode={0} Gameplay={1} TrackingScreen:{2}", mode, gamePlay, reason));
}

/// These come by themselves, also while a game's start waits for an advertisement, and need the home screen.
bool IsAnnouncing() {
    constexpr DialogType ANNOUNCEMENTS[] = {DialogType::JourneyCompleted, DialogType::UnlockJourney,
                                            DialogType::EventCompleted, DialogType::UnlockEvent};
    return std::ranges::any_of(
        ANNOUNCEMENTS, [](DialogType type) { return DialogManager::Instance().IsShowedDialog(type); });
}

void OpenSettings() {
    SoundManager::Instance().PlaySoundClick();
    DialogManager::Instance().ShowDialog(DialogType::Setting);
    // Opening the settings also forgets the last kind of game, so PortalScreen no longer takes a
    // remembered journey tab for the event page.
    GlobalVariables::Instance().LastPlay = GamePlay::None;
    FirebaseAnalyticsController::LogEventParams(TrackingDefines::BUTTON_CLICK,
                                                {{"param_placement", "Settings"}});
}

const LevelData* JourneyLevelToPlay() {
    return Journey::Ins().GetLevel(UserProfileData::Ins().journeyLevelToPlay);
}

}  // namespace

// A home that is being destroyed counts as none. Its successor can therefore register in OnCreate
// while the old one is still going, and WhileHome drops actions that belong to the old one.
PortalScreenObject* PortalScreenObject::Ins() {
    PortalScreenObject* home = LiveHome().Get();
    return home && !home->GetNode().IsBeingDestroyed() ? home : nullptr;
}

// The strings are binding keys, separate from the member names: "journeyBtn" fills _journeyBtn.
// Renaming a member must leave its key alone.
void PortalScreenObject::Describe(engine::Fields& fields) {
    fields("_btnNewGame", _btnNewGame)("_btnContinue", _btnContinue)("_btnSetting", _btnSetting);
    fields("_newGameMainLook", _newGameMainLook)("_newGameSecondLook", _newGameSecondLook);
    fields("_tab", _tab)("_dailyPanel", _dailyPanel)("_featurePanel", _featurePanel)("_scoreTable",
                                                                                     _scoreTable);
    fields("journeyBtn", _journeyBtn)("_iconHighightJourney", _iconHighightJourney);
}

void PortalScreenObject::OnCreate() {
    // A second home removes itself here, before it replaces the registered one or connects a
    // button.
    if (Ins()) {
        GetNode().Destroy();
        return;
    }
    LiveHome() = this;
    for (const auto& button : _btnNewGame) button->OnClick.Connect(*this, [this] { OnClickNewClassic(); });
    for (const auto& button : _btnSetting) button->OnClick.Connect(*this, OpenSettings);
    for (const auto& button : _btnContinue) {
        button->OnClick.Connect(*this, [this] {
            SoundManager::Instance().PlaySoundClick();
            OnClick_Continue(GameMode::Classic, SubGameMode::None, GamePlay::None);
        });
    }
    _journeyBtn->OnClick.Connect(*this, [this] {
        GameUtils::Vibrate();
        ShowTab(TabDefines::TabJourney);
    });
}

void PortalScreenObject::OnEnable() {
    // Registered under the node, which is also the key OnDisable removes it by, so the two calls
    // must stay paired.
    EventDispatch::AddEvent(
        GetNode(), [this] { UpdateFeaturePanel(); }, Kavrin::EventDefines::UPDATE_FEATURE_PANEL);
}

void PortalScreenObject::OnDisable() {
    EventDispatch::RemoveEvent(GetNode());
}

void PortalScreenObject::OnClickNewClassic() {
    SoundManager::Instance().PlaySoundClick();
    // The flag dates from the last UpdateDisplay and is not worked out again here. While a classic
    // game is in progress, a new one starts only from the dialog; if none is returned, nothing
    // starts.
    if (!_needToShowDialogNewGameClassic) {
        StartNewClassic(false);
    } else if (auto* dialog =
                   DialogManager::Instance().GetDialog<DialogNewGameClassic>(DialogType::NewGameClassic)) {
        // Assigned rather than connected, so another tap replaces the earlier action instead of
        // adding a second start.
        dialog->OnClickNewGame = WhileHome([this] { StartNewClassic(true); });
        dialog->Show(true);
    }
}

void PortalScreenObject::StartNewClassic(bool confirmed) {
    SoundManager::Instance().PlaySoundClick(confirmed);
    FirebaseAnalyticsController::LogEvent("classic_play");
    OnClick_NewGame(GameMode::Classic, SubGameMode::None, GamePlay::None, true);
}

// Remembers the level, derives the tracking reason from the tab still open, then runs NewGame at
// once or hands it to ShowInters. Only the second way needs WhileHome, because the home screen may
// be gone or covered by the time the callback comes.
void PortalScreenObject::OnClick_NewGame(GameMode mode, SubGameMode subGameMode, GamePlay gamePlay,
                                         bool isShowAdsInter, const LevelData* level) {
    // A start reaches the disk as one state, the level not yet begun or begun whole; after an advertisement,
    // NewGame keeps what is left of it together.
    const Kavrin::SaveBatch together;
    GameStart::RememberLevel(mode, subGameMode, gamePlay, level);
    const std::string reason(GameStart::NewGameReason(gamePlay, CurrentTab()));
    if (reason == TrackingDefines::PLAY_DC_FROM_HOME) {
        FirebaseAnalyticsController::LogEvent(TrackingDefines::TODAY_DAILY_CHALLENGE_HOME);
    }
    LogStart(mode, gamePlay, reason);
    if (isShowAdsInter) {
        GameUtils::ShowInters(WhileHome([=, this] { NewGame(mode, subGameMode, gamePlay); }), reason);
    } else {
        NewGame(mode, subGameMode, gamePlay);
    }
}

// PlayGame brings up the game screen and ends this home, so no member may be used after it.
// RestartGame is reached through the GameManager singleton for that reason.
void PortalScreenObject::NewGame(GameMode mode, SubGameMode subGameMode, GamePlay gamePlay) {
    const Kavrin::SaveBatch together;
    GameStart::ResetForNewGame(mode, gamePlay);
    PlayGame(mode, subGameMode);
    GameManager::Ins().RestartGame();
}

void PortalScreenObject::OnClick_Continue(GameMode mode, SubGameMode subGameMode, GamePlay gamePlay) {
    GameManager::Ins().SetGamePlay(gamePlay);
    GameManager::Ins().IsEndGame = false;
    const std::string reason(GameStart::ContinueReason(gamePlay, CurrentTab()));
    LogStart(mode, gamePlay, reason);
    // The GamePlay is set again in here because it may have changed while the advertisement ran.
    // isContinue is set only in here, so a resume that WhileHome drops does not leave it on.
    const engine::Action resume = WhileHome([=, this] {
        // Opened inside the callback: a batch in the outer function would end when that returns,
        // which can be before the callback runs.
        const Kavrin::SaveBatch together;
        GameManager::Ins().isContinue = true;
        GameManager::Ins().SetGamePlay(gamePlay);
        PlayGame(mode, subGameMode);
    });
    GameUtils::ShowInters(resume, reason);
}

// Takes no GamePlay but reads the one in GameManager, so that has to be right before the call. The
// tab for the next visit is stored and ResetContinue is run before OnEnterGame, whose handler
// replaces the home screen.
void PortalScreenObject::PlayGame(GameMode mode, SubGameMode subGameMode) {
    if (mode == GameMode::Gem) Game::Ins().InitGemSprites();
    UserProfileData::Ins().SetTabToOpenNextTime(GameStart::TabAfterGame(GameManager::Ins().GetGamePlay()));
    GameManager::Ins().ResetContinue();
    OnEnterGame(mode, subGameMode);
}

void PortalScreenObject::OnClick_BtnPlayJourney() {
    SoundManager::Instance().PlaySoundPlay();
    if (!Kavrin::JourneyProfileData::Ins().IsSavedJourney()) {
        StartJourneyLevel();
    } else if (auto* dialog =
                   DialogManager::Instance().GetDialog<DialogContinueJourney>(DialogType::ContinueJourney)) {
        // Has to precede the two Connect calls; after them it would undo the handlers just
        // attached. Without it, handlers from an earlier tap could start the level twice.
        dialog->ResetEvent();
        dialog->OnContinue.Connect(*this, [this] { ContinueJourneyLevel(); });
        dialog->OnRestart.Connect(*this, [this] { StartJourneyLevel(); });
        dialog->Offer(GamePlay::Journey, UserProfileData::Ins().journeyLevelToPlay);
        dialog->Show(true);
    }
}

void PortalScreenObject::StartJourneyLevel() {
    const LevelData* level = JourneyLevelToPlay();
    // Leaves before the profile, the tracking or the game is touched when journeyLevelToPlay has
    // no level.
    if (!level) return;
    UserProfileData::Ins().PlayJourneyLevel(UserProfileData::Ins().journeyLevelToPlay);
    TrackingUtils::StartJourney();
    OnClick_NewGame(level->Mode, level->SubGameMode, GamePlay::Journey, true, level);
}

void PortalScreenObject::ContinueJourneyLevel() {
    const LevelData* level = JourneyLevelToPlay();
    if (!level) return;
    // The mode comes from the restore and the sub-mode from the journey record, read after it.
    // StartJourneyLevel takes both from the level instead.
    const GameMode mode = GameStart::RestoreJourneyGame(*level);
    OnClick_Continue(mode, Kavrin::JourneyProfileData::Ins().CurSubGameMode, GamePlay::Journey);
}

engine::Action PortalScreenObject::WhileHome(engine::Action action) {
    // Guarded covers a destroyed component; the inner test covers a home that still exists but is
    // on its way out or lies under an announcement. A dropped action is not kept for later.
    return engine::Guarded(*this, [this, action = std::move(action)] {
        if (Ins() == this && !IsAnnouncing()) action();
    });
}

// A name that matches no tab leaves the current page as it is, which is why PortalScreen looks a
// remembered name up first. The bundle check runs either way, but not in the overload taking a
// Tab.
void PortalScreenObject::ShowTab(std::string_view name) {
    GameLog::LogI("[flow] ShowTab:" + std::string(name));
    Kavrin::JourneyAssetBundleManager::Instance().CheckRetryDownloadingBundle();
    if (Tab* tab = _tab->FindTabWithName(name)) ShowTab(*tab);
}

void PortalScreenObject::ShowTab(Tab& tab) {
    EventDispatch::RaiseEvent("KillSeq");
    _tab->Show(tab);
}

const std::string& PortalScreenObject::CurrentTab() const {
    return _tab->CurrentTab;
}

void PortalScreenObject::UpdateDisplay() {
    _scoreTable->Refresh();
    _dailyPanel->UpdateDailyPanel();
    // Read once so that the buttons, both looks and the confirmation agree. In progress: Continue
    // and the second look show, and a new game asks first. Otherwise: only the main look shows,
    // and a new game starts directly.
    const bool inProgress = GameStart::IsClassicInProgress();
    _needToShowDialogNewGameClassic = inProgress;
    for (const auto& button : _btnContinue) button->GetNode().SetActive(inProgress);
    for (const auto& look : _newGameMainLook) look->SetActive(!inProgress);
    for (const auto& look : _newGameSecondLook) look->SetActive(inProgress);
    // Raised last, so listeners find the panels and buttons already up to date.
    OnDisplayUpdated();
}

void PortalScreenObject::UpdateFeaturePanel() {
    _featurePanel->GetJourneyPanel().UpdateJourney();
    _featurePanel->UpdateVisibility();
}

void PortalScreenObject::UpdateScoreLayout() {
    if (CurrentTab() == TabDefines::TabScore) _scoreTable->UpdateLayout();
}

void PortalScreenObject::SetVisibleHighlightJourney(bool visible) {
    engine::Node& glow = _iconHighightJourney->GetNode();
    // Asking for the state already shown returns here, so a running glow is not thrown back to
    // alpha 0.
    if (glow.IsActive() == visible) return;
    glow.SetActive(visible);
    _journeyGlow.Kill();
    if (!visible) return;
    _iconHighightJourney->SetAlpha(0);
    // Loops without end: with GLOW_SECONDS at 1, alpha rises from 0 to 1 in one second and falls
    // back in the next. Only the Kill above stops it when the highlight is hidden.
    _journeyGlow = tween::Fade(*_iconHighightJourney, 1, GLOW_SECONDS).SetLoops(-1, engine::LoopType::Yoyo);
}

bool PortalScreenObject::CanShowMenuDaily() const {
    return !UserProfileData::Ins().dailyTutorialPanel && !_tab->inTransition;
}

void PortalScreenObject::OnClick_ShowMenuDaily() {
    if (!CanShowMenuDaily()) return;
    SoundManager::Instance().PlaySoundClick();
    CheckShowTutorialDaily();
}

void PortalScreenObject::CheckShowTutorialDaily() {
    // The exchange sets the flag and returns its old value: false on the first call, which opens
    // the introduction, and true later, which does nothing. CanShowMenuDaily reads the same flag,
    // so the button goes quiet too.
    if (!std::exchange(UserProfileData::Ins().dailyTutorialPanel, true)) OnClick_BtnTutorialDaily();
}

void PortalScreenObject::OnClick_BtnTutorialDaily() {
    SoundManager::Instance().PlaySoundPlay();
    auto* dialog = DialogManager::Instance().GetDialog<DialogDailyTutorial>(DialogType::DailyTutorial);
    if (dialog) dialog->SlideIn();
}

TabSystem* PortalScreenObject::GetTabSystem() const {
    return _tab.Get();
}

FeaturePanel* PortalScreenObject::GetFeaturePanel() const {
    return _featurePanel.Get();
}

/*
 * Ties the parts of a game screen together and forwards the game flow's calls to them. OnCreate
 * wires the buttons and the pause signal, OnEnable registers the HUD globally and subscribes to
 * events, and OnDisable drops those events. SetupHUD then readies the screen for a mode. Pausing
 * travels through OnPauseGame to the flag in PlayTimers, and input blocking arrives as an event
 * that ends in SetInputBlock. Optional parts are tested before use, while the boosters, effects,
 * timers and ads are expected to be there.
 */
#include "presentation/hud/in_game_hud.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/events/input_blocker.h"
#include "core/input/custom_input.h"
#include "core/log/game_log.h"
#include "core/widgets/bezier_waypoint_controller.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "game/scene/game.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/common/play.h"
#include "presentation/gems/topbar_gem_mode.h"
#include "presentation/hud/auto_hint_add_booster.h"
#include "presentation/hud/booster_bar.h"
#include "presentation/hud/booster_hand.h"
#include "presentation/hud/classic_goal.h"
#include "presentation/hud/hud_ads.h"
#include "presentation/hud/hud_effects.h"
#include "presentation/hud/play_timers.h"
#include "presentation/hud/target_panel.h"
#include "presentation/hud/theme_button.h"
#include "presentation/hud/top_bar.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/registry/c_screen.h"
#include "screens/settings/dialog_setting.h"
#include "services/ads/audio/odeeo_ads.h"
#include "services/games/achievements.h"

using namespace engine;
using Kavrin::EventDispatch;
using Kavrin::UserProfileData;

namespace {

// Holds the HUD enabled last. It is not cleared on disable, so readers must also check that the
// HUD is active, as IsInGame does.
struct HudOnScreen {
    Handle<InGameHUD> hud;
};

// Catches up on what earlier classic games have earned.
void ReportClassicProgress() {
    auto& profile = UserProfileData::Ins();
    const int best = profile.Score.at(static_cast<size_t>(ScoreType::AllTime));
    const int stage = profile.GetStage(GameMode::Classic);
    // Keeps no memory of earlier reports: an achievement that is earned is unlocked again each
    // time this runs.
    const auto unlockIf = [](bool earned, std::string_view achievement) {
        if (!earned) return;
        Achievements::Unlock(achievement);
        GameLog::LogI(Format("[Achievement] Reported {0}", achievement));
    };
    // A best of 6000 passes the first test and not the second.
    unlockIf(best >= 5000, Achievements::SCORE_5000);
    unlockIf(best >= 9000, Achievements::SCORE_9000);
    unlockIf(stage >= 3, Achievements::CLASSIC_STAGE_3);
    // Only a higher stage is stored, so the record never drops and the profile is not saved
    // needlessly.
    if (profile.HighestClassicStage < stage) {
        profile.HighestClassicStage = stage;
        profile.Save();
    }
}

}  // namespace

REGISTER_COMPONENT(InGameHUD);

void InGameHUD::Describe(Fields& fields) {
    fields("lowestPoint", _lowestPoint)("highestPoint", _highestPoint)("centerPoint", _centerPoint);
    fields("input", _input)("inputBlocker", _inputBlocker)("btnMenu", _btnMenu)("btnHome", _btnHome);
    fields("topBar", _topBar)("topbarGemMode", _topbarGemMode)("classicGoal", _classicGoal);
    fields("targetPanel", _targetPanel)("themeButton", _themeButton);
    fields("boosters", _boosters)("hand", _hand)("autoHintAddBooster", _autoHintAddBooster);
    fields("effects", _effects)("timers", _timers)("ads", _ads);
}

bool InGameHUD::IsInGame() {
    const Handle<InGameHUD>& hud = Global<HudOnScreen>().hud;
    return hud && hud->IsActiveAndEnabled();
}

void InGameHUD::OnCreate() {
    // During a tutorial the play stays None, whatever the game manager holds.
    if (!ZoTutorialController::IsTutorialPlaying()) _currentGamePlay = GameManager::Ins().GetGamePlay();
    // Handed over once, here; PlayTimers uses it to choose which profile's add-row clock it
    // advances.
    _timers->gamePlay = _currentGamePlay;
    OnPauseGame.Connect(*this, [this](bool pause) { PauseGame(pause); });
    // The counterpart of the pause in OpenSetting: hiding the settings lets time run again.
    DialogSetting::OnHide().Connect(*this, [this] { OnPauseGame(false); });
    if (_btnMenu) _btnMenu->OnClick.Connect(*this, [this] { OpenSetting(); });
    if (_btnHome) _btnHome->OnClick.Connect(*this, [this] { BackToHome(); });
}

void InGameHUD::OnEnable() {
    // The newest HUD takes the slot, so IsInGame answers for the one that was switched on last.
    Global<HudOnScreen>().hud = *this;
    SetIsInGame();
    if (Game* root = Game::GetInstance()) root->ScaleNormalScreen();
    EventDispatch::AddEvent(
        *this, [this](bool blocked) { SetInputBlock(blocked); }, Kavrin::Event::SetInputBlocker);
    // A loss blocks input until something lifts it; SetupHUD does so for the next game.
    EventDispatch::AddEvent(
        *this, [] { Kavrin::SetInputBlocker(true); }, Kavrin::Event::Lose);
    EventDispatch::AddEvent(
        *this, [this] { _effects->CelebrateGems(); }, Play::PLAY_GEM_PARTICLE);
}

void InGameHUD::OnStart() {
    GameLog::LogI("InGameHUD Start");
    // Other kinds of play, such as Journey, skip the report.
    if (GameManager::Ins().GetGamePlay() == GamePlay::None) ReportClassicProgress();
}

void InGameHUD::OnDisable() {
    // Removes by owner, which covers all the subscriptions of OnEnable; without it, switching the
    // HUD on again would add them a second time.
    EventDispatch::RemoveEvent(*this);
}

// Doubling, rounding up and halving gives steps of a half: 7.2 becomes 14.4, then 15, then 7.5.
// The result is never smaller than the measured height.
float InGameHUD::ScaleSize() const {
    return std::ceil(2 * glm::distance(GetInputTopPosition(), GetInputBotPosition())) / 2;
}

Vec2 InGameHUD::GetInputTopPosition() const {
    return _highestPoint->Position();
}

Vec2 InGameHUD::GetInputBotPosition() const {
    return _lowestPoint->Position();
}

Vec2 InGameHUD::GetInputCenterPosition() const {
    return _centerPoint->Position();
}

Kavrin::TextBoxHint& InGameHUD::TextBoxHint() const {
    return _autoHintAddBooster->HintTip();
}

Kavrin::TextBoxHint& InGameHUD::TextBoxTipAddRow() const {
    return _autoHintAddBooster->AddRowTip();
}

// Clears what the previous game may have left: a pause, the target panel, a toast and blocked
// input.
void InGameHUD::SetupHUD(GameMode mode) {
    PauseGame(false);
    UpdateBoosterNumbers();
    SetupTopBar(mode);
    if (_targetPanel) _targetPanel->Hide();
    if (_classicGoal) _classicGoal->HideBestScore();
    // While the theme button's tutorial is pending, input is left as it is.
    if (!ThemeButton::IsTutorialPending()) Kavrin::SetInputBlocker(false);
}

void InGameHUD::SetupTopBar(GameMode mode) {
    if (_topBar) _topBar->SetupTopBar(mode);
}

void InGameHUD::UpdateScoreIngame(GameMode mode) {
    // The score in the top bar is left alone during a tutorial, even when a spark arrives.
    if (_topBar && !ZoTutorialController::IsTutorialPlaying()) _topBar->UpdateScoreIngame(mode);
}

int InGameHUD::GetHUDScore() const {
    return _topBar && GameManager::Ins().CurrenGameMode == GameMode::Classic ? _topBar->ClassicScore() : 0;
}

void InGameHUD::SetupGameAnimateInfo(GameMode mode, GamePlay gamePlay) {
    if (_targetPanel) _targetPanel->SetupGameAnimateInfo(mode, gamePlay);
}

void InGameHUD::HideGroupPanel() {
    if (_targetPanel) _targetPanel->HideGroupPanel();
}

void InGameHUD::ShowBestScore(const ScorePopup& popup) {
    if (_classicGoal) _classicGoal->ShowBestScore(popup);
}

bool InGameHUD::IsShowingBestScore() const {
    return _classicGoal && _classicGoal->IsShowingBestScore();
}

void InGameHUD::CheckShowThemeTutorial() {
    if (_themeButton) _themeButton->CheckShowThemeTutorial();
}

Tween InGameHUD::MoveGemWithPath(Node& gem, const BezierWaypointController& pathHolder) {
    return tween::Path(gem, pathHolder.GetPath(), 0.5f).SetEase(Ease::InQuad);
}

void InGameHUD::UpdateBoosterNumbers() {
    _boosters->UpdateBoosterNumbers();
}

void InGameHUD::SetEnableBooster(Booster type, bool enabled) {
    _boosters->SetEnableBooster(type, enabled);
}

void InGameHUD::SetOutOfHint(bool outOfHint) {
    _boosters->SetOutOfHint(outOfHint);
}

void InGameHUD::SetHighlightTutorialBooster(Booster type, bool on) {
    _boosters->SetHighlightTutorialBooster(type, on);
}

void InGameHUD::SetActiveAllBoosters(bool on) {
    _boosters->SetActiveAllBoosters(on);
}

void InGameHUD::ShowBoosterGuide(Booster type) {
    _boosters->ShowBoosterGuide(type);
}

void InGameHUD::ShowHandHint(Booster type) {
    _hand->ShowHandHint(type);
}

// Stops only the count of time taken; PlayTimers keeps its ad and add-row clocks running through a
// pause.
void InGameHUD::PauseGame(bool pause) {
    _timers->isPause = pause;
}

void InGameHUD::ResetTimeTaken() {
    _timers->ResetTimeTaken();
}

void InGameHUD::ResetTimeShowAdsAddRow() {
    _timers->currentTimerShowAddInter = 0;
}

double InGameHUD::TimeAddedRowTracking() const {
    return _timers->TimeAddedRowTracking();
}

void InGameHUD::SetInputBlock(bool blocked) {
    // The flag is kept apart from the node, so IsInputBlock is right even in a layout without a
    // blocker.
    _isInputBlock = blocked;
    if (_inputBlocker) _inputBlocker->SetActive(blocked);
}

void InGameHUD::ShowAudioAds() {
    _ads->ShowAudioAds();
}

void InGameHUD::OpenSetting() {
    // A tutorial started from the settings would cut off a win that is on its way.
    if (GameManager::Ins().IsEndGame || GameManager::Ins().IsWinCurrentMode()) return;
    SoundManager::Instance().PlaySoundClick();
    // Paused before the dialog opens; its hide signal resumes play.
    OnPauseGame(true);
    auto* settings = dynamic_cast<DialogSetting*>(DialogManager::Instance().ShowDialog(DialogType::Setting));
    // The cast gives null for another kind of dialog, and a board the dialog already has is kept.
    if (settings && !settings->board) settings->board = Play::Board();
}

void InGameHUD::BackToHome() {
    // Done before the test below, so the audio ad is hidden even when the HUD stays.
    if (const OdeeoAds* audioAds = OdeeoAds::Instance()) audioAds->HideAd();
    GameManager& manager = GameManager::Ins();
    // A won game or cleared stage is not left from here, and nothing is saved.
    if (manager.IsWinCurrentMode() || manager.IsClearStage()) return;

    // Stops running tweens before the screen changes, so that their callbacks do not act on a game
    // that is being left.
    tween::KillAll();
    UserProfileData::Ins().canShowTip = true;
    UserProfileData::Ins().checkBooster = 0;
    // Keeps a second tap from saving and switching screens again.
    _btnHome->SetEnabled(false);
    SoundManager::Instance().PlaySoundClick();
    GlobalInfo::SaveGame();
    CScreen::GetScreen(ScreenType::PortalScreen)->Show(false);
    manager.isContinue = false;
}

/*
 * Ties the state machine, the game on screen and the flows together. The constructor registers the
 * five states, and SetGameRef puts a game in place and starts a fresh round, which drops whatever
 * the last round left pending. Queries on the board answer through the game reference and fall
 * back to false or an empty text when there is none. Restarting, losing, changing stage, winning
 * and the tutorial are handed to flow objects, which receive this manager and act on its shared
 * flags.
 */
#include "game/flow/game_manager.h"

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "data/defines.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/save_utils.h"
#include "engine/base/enum_names.h"
#include "game/flow/best_scores.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_ref.h"
#include "game/flow/lose_flow.h"
#include "game/flow/restart_flow.h"
#include "game/flow/stage_flow.h"
#include "game/flow/states/fsm_choose_number.h"
#include "game/flow/states/fsm_init_game.h"
#include "game/flow/states/fsm_load_game.h"
#include "game/flow/states/fsm_update_classic.h"
#include "game/flow/states/fsm_use_booster.h"
#include "game/flow/tutorial_flow.h"
#include "game/flow/win_flow.h"
#include "game/scene/game.h"
#include "game/scene/game_world.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/dialogs/dialog_effect.h"
#include "presentation/hud/auto_hint_add_booster.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

using flow::Profile;

GameManager& GameManager::Ins() {
    return engine::Global<GameManager>();
}

GameManager::GameManager()
    : _round(std::make_unique<engine::Object>()),
      _restart(std::make_unique<RestartFlow>(*this)),
      _loss(std::make_unique<LoseFlow>(*this)),
      _stages(std::make_unique<StageFlow>(*this)),
      _win(std::make_unique<WinFlow>(*this)),
      _tutorial(std::make_unique<TutorialFlow>(*this)) {
    Init();
}

// Defined here because the header only declares the flow classes, and a unique_ptr needs the
// complete type to destroy its object.
GameManager::~GameManager() = default;

// Registering enters no state: until the first DoTransition there is no current state and Update
// does nothing.
void GameManager::Init() {
    Register(Zo_GameState::InitGame, std::make_unique<FSMInitGame>());
    Register(Zo_GameState::LoadGame, std::make_unique<FSMLoadGame>());
    Register(Zo_GameState::ChooseNumber, std::make_unique<FSMChooseNumber>());
    Register(Zo_GameState::UseBooster, std::make_unique<FSMUseBooster>());
    Register(Zo_GameState::ClassicUpdate, std::make_unique<FSMUpdateClassic>());
}

void GameManager::SetGameMode(GameMode mode, SubGameMode subGameMode) {
    CurrenGameMode = mode;
    CurrenSubGameMode = subGameMode;
}

void GameManager::SetGamePlay(GamePlay gamePlay) {
    _gamePlay = gamePlay;
    GameLog::LogI(fmt::format("GamePlay={}", engine::EnumName(gamePlay)));
}

// GamePlay::None stands for the classic game here. A daily game has counters only while a current
// daily record exists, so callers must expect null there too.
GameplayTrackingData* GameManager::TrackingData() const {
    if (_gamePlay == GamePlay::None) return &Profile().ClassicTrackingData;
    if (_gamePlay == GamePlay::Journey) return &Profile().JourneyTrackingData;
    if (_gamePlay != GamePlay::Daily || !Game::Ins().DailyChallengeDataCurrent) return nullptr;
    return &Game::Ins().DailyChallengeDataCurrent->DailyTrackingData;
}

void GameManager::SetGameRef(GameRef* ref) {
    _ref = ref;
    // A new round begins even when the reference is null, so releasing a game also ends its
    // delayed steps.
    BeginRound();
}

void GameManager::ReleaseCurrentGame() {
    // The world is released while the reference still leads to it.
    if (_ref && _ref->GameWorld) _ref->GameWorld->Release();
    SetGameRef(nullptr);
}

// The steps that would have cleared these flags end with the round that is over.
void GameManager::BeginRound() {
    // Replacing this object ends the old round, and steps owned through an earlier Round() end
    // with it.
    _round = std::make_unique<engine::Object>();
    _settlement.Forget();
    IsRemovingLine = false;
    CurrentBooster = Booster::None;
    _sumScore = 0;
}

void GameManager::SetCanGetNewHint(bool open) {
    // A request made during the tutorial is dropped, not kept for later.
    if (!ZoTutorialController::IsTutorialPlaying()) _canGetNewHint = open;
}

void GameManager::AddSumScore(int value) {
    if (CurrenGameMode != GameMode::Gem && !ZoTutorialController::IsTutorialPlaying()) _sumScore += value;
}

bool GameManager::EnableInput() const {
    // Without a game or a board view the input counts as disabled.
    return _ref && _ref->BoardUI() && _ref->BoardUI()->EnableInput();
}

void GameManager::SetEnableInput(bool enable) {
    if (!_ref || !_ref->BoardUI()) return;
    _ref->BoardUI()->SetEnableInput(enable);
    GameLog::LogI(fmt::format("[Input] Board input: {}", enable ? "True" : "False"));
}

bool GameManager::HoldsInputBlocker() const {
    // The current state does not show either of these: a refill or a loss can be pending while
    // ChooseNumber is current, which is why IsWaitingForPlayer asks here as well.
    return _loss->IsPending() || _stages->IsRefillPending();
}

bool GameManager::IsWaitingForPlayer() const {
    return _ref && IsInState(Zo_GameState::ChooseNumber) && !IsEndGame && !IsRemovingLine &&
           !HoldsInputBlocker();
}

void GameManager::UseBooster(Booster type) {
    if (!CanUseBooster()) return;
    // Set before the transition, which runs the state's OnBegin at once; set later, the state
    // would begin with the previous value.
    CurrentBooster = type;
    DoTransition(Zo_GameState::UseBooster);
}

void GameManager::OnPause(bool isPause) {
    // SetPause calls this after every state has been told, so the HUD comes last.
    if (_ref && _ref->InGameHUD) _ref->InGameHUD->PauseGame(isPause);
}

bool GameManager::IsWinCurrentMode() const {
    // Asks about the mode held here, not the one that the rules were given in their Init.
    return _ref && _ref->BoardLogic.IsWinCurrentMode(CurrenGameMode);
}

bool GameManager::IsClearStage() const {
    return _ref && _ref->BoardLogic.IsClearStage();
}

Kavrin::TutorialMechanicFlags GameManager::GetTutorialIsShowing() const {
    return Profile().GetTutorialNeedShow(CurrenGameMode, CurrenSubGameMode);
}

bool GameManager::IsWillShowTutMechanic(GameMode gameMode, SubGameMode subGameMode) const {
    return Profile().GetTutorialNeedShow(gameMode, subGameMode) != Kavrin::TutorialMechanicFlags::None;
}

std::string GameManager::GetGameplayKey() const {
    return SaveUtils::SlotKey(_gamePlay);
}

std::string GameManager::GetGameJson() const {
    return _ref ? _ref->BoardLogic.GetDataToSave() : std::string();
}

void GameManager::LoadGame(std::string_view json) {
    // A broken text is not refused at this point: the rules deal a new board in its place.
    if (_ref && !json.empty()) _ref->BoardLogic.LoadGame(json);
}

void GameManager::OnRestart() {
    _restart->Restart();
}

void GameManager::ResetGameParams() {
    BeginRound();
    _restart->ForgetLastGame();
}

// Lifts the end-of-game flags so that play can go on. While IsEndGame is set, IsWaitingForPlayer
// stays false and no booster can be used. The round itself is kept, with its delayed steps and its
// score.
void GameManager::ResetContinue() {
    isEndPlaying = false;
    IsRemovingLine = false;
    IsEndGame = false;
    DialogEffect::ClearShowed();
}

void GameManager::SetEndGame() {
    IsEndGame = true;
    Kavrin::Defines::Ins().IgnoreBestScoreToast = false;
    if (_ref) _ref->InGameHUD->AutoHintAddBooster().Reset();
    // Only the end of a classic game breaks these streaks: a count of 4 falls to 0, while an
    // earned one stays at -1. It comes before the save so that the stored profile has the new
    // counts.
    if (_gamePlay == GamePlay::None) flow::BreakClassicStreaks();
    Profile().Save();
}

void GameManager::TurnOffGameplay() {
    SetGamePlay(GamePlay::None);
    // Has no effect while the tutorial is playing, since the gate ignores changes then.
    SetCanGetNewHint(true);
}

void GameManager::CheckShowBestScore() {
    // These tests must come before the toast is taken. Taking it marks it as announced, so a toast
    // taken without a game to show it would be lost.
    if (!_ref || CurrenGameMode != GameMode::Classic || ZoTutorialController::IsTutorialPlaying()) return;
    const auto toast = BestScores::TakePendingToast();
    // When the settlement takes the toast, nothing is shown at this point.
    if (toast && !_settlement.Hold(*toast)) _ref->InGameHUD->ShowBestScore(*toast);
}

void GameManager::OnRevive() {
    _loss->Revive();
}

void GameManager::NextStage(int stageScore) {
    _stages->NextStage(stageScore);
}

void GameManager::WinScoreMode() {
    _win->WinScoreMode();
}

void GameManager::WinGame() {
    _win->WinGame();
}

void GameManager::OnNextLevel() {
    // Moving to the next level belongs to the restart flow, not to the win flow.
    _restart->NextLevel();
}

void GameManager::StartTutorial(ZoTutorialController& controller) {
    _tutorial->Start(controller);
}

ZoTutorialController* GameManager::TutorialController() const {
    return _tutorial->Controller();
}

void GameManager::PlayTutorial() {
    _tutorial->Play();
}

void GameManager::SkipTutorial() {
    _tutorial->Skip();
}

void GameManager::ClickBtnContinueTutorial() {
    // Continue leaves the tutorial.
    _tutorial->Leave();
}

void GameManager::ClickBtnRestart() {
    // This restarts through the tutorial flow, while OnRestart goes through the restart flow.
    _tutorial->Restart();
}

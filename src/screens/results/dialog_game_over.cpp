/*
 * Presents a lost or finished game and leads on to a retry or the home screen. Setup stores the
 * mode, the way of playing and the best score type, and a Show then starts a chain: the title
 * sequence, a gate, the panel, a second gate and, for daily games, the progress bar. Each link
 * starts the next from a callback. The buttons go through Leave, whose action restarts the game or
 * opens the home screen.
 */
#include "screens/results/dialog_game_over.h"

#include "core/audio/sound_manager.h"
#include "core/utils/game_utils.h"
#include "core/widgets/ribbon_animation.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/particles.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/scene/game_world.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/results/gem_rain.h"
#include "screens/results/lose_summary.h"
#include "screens/results/result_records.h"
#include "screens/results/tmp_text_animation.h"
#include "screens/tabs/tab_defines.h"
#include "screens/tabs/tab_system.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"
#include "services/analytics/tracking_utils.h"

REGISTER_COMPONENT(DialogGameOver);

namespace {

// Seconds in the reveal. With animation, 0.5 and 0.4 add up to 0.9 between the backdrop and the
// title.
constexpr float BEFORE_BACKDROP = 0.75f;
constexpr float BEFORE_RAIN = 0.5f;
constexpr float BEFORE_TITLE = 0.4f;
constexpr float TITLE_FADE_AND_PAUSE = 1.7f;
constexpr float BEFORE_DAILY_FILL = 0.5f;
constexpr float BEFORE_BUTTONS = 0.5f;

// Gives the first gate its reason, chosen by the way of playing; anything but the three named
// cases counts as classic.
std::string_view BeforeShowReason(GamePlay gamePlay) {
    switch (gamePlay) {
        case GamePlay::Daily: return "before show lose dc";
        case GamePlay::Journey: return "before show lose journey";
        case GamePlay::SpecialEvent: return "before show lose event";
        default: return "before show lose classic ";
    }
}

std::string_view RetryReason(GameMode mode, GamePlay gamePlay) {
    // Classic mode overrides the way of playing, so it gets the classic reason whatever gamePlay
    // holds.
    switch (mode == GameMode::Classic ? GamePlay::None : gamePlay) {
        case GamePlay::Daily: return TrackingDefines::RETRY_FROM_LOSE_LOSE_DC;
        case GamePlay::Journey: return TrackingDefines::RETRY_FROM_LOSE_JOURNEY;
        case GamePlay::SpecialEvent: return TrackingDefines::RETRY_FROM_LOSE_EVENT;
        default: return TrackingDefines::RETRY_FROM_LOSE_CLASSIC;
    }
}

void PlayUnlessPlaying(std::string_view sound) {
    if (!SoundManager::Instance().IsPlaying(sound)) SoundManager::Instance().Play(sound);
}

}  // namespace

void DialogGameOver::Describe(engine::Fields& fields) {
    ResultDialog::Describe(fields);
    fields("_btnHome", _btnHome)("_btnReset", _btnReset)("_btnHomeDaily", _btnHomeDaily);
    fields("_btnResetDaily", _btnResetDaily)("_summary", _summary)("_gemRain", _gemRain);
    fields("ribbonBestScore", _ribbonBestScore);
}

void DialogGameOver::Init() {
    _btnHome->OnClick.Connect(*this, [this] { OnClickHome(); });
    _btnReset->OnClick.Connect(*this, [this] { OnClickRetry(); });
    _btnHomeDaily->OnClick.Connect(*this, [this] { OnClickHomeDaily(); });
    _btnResetDaily->OnClick.Connect(*this, [this] { OnClickRetryDaily(); });
    // Both handlers hang on OnShow, so they run whichever of the two show methods is used.
    OnShow.Connect(*this, [] { ZoTutorialController::Flags().HasJustPlayTutorial = false; });
    OnShow.Connect(*this, ResultRecords::ClearSave);
    BaseDialog::Init();
}

// Must run before either show method, since the reveal reads the animation choice and the best
// score type stored here. It also records the loss, so calling it is more than preparing the view.
void DialogGameOver::Setup(int score, GameMode mode, GamePlay gamePlay, bool playAnimation) {
    _mode = mode;
    _gamePlay = gamePlay;
    _playAnimation = playAnimation;
    _bestScoreType = GameManager::Ins().BestScoreType;

    const bool daily = gamePlay == GamePlay::Daily;
    // The two pairs of buttons exclude each other: a daily game shows only the daily pair, and
    // every other game only the normal one.
    for (const auto& button : {_btnHome, _btnReset}) button->GetNode().SetActive(!daily);
    for (const auto& button : {_btnHomeDaily, _btnResetDaily}) button->GetNode().SetActive(daily);
    SetButtonsUsable(true);
    // The daily pair stays locked until RevealDailyProgress unlocks it at the end of the chain.
    SetDailyButtonsUsable(false);
    for (const auto& burst : winParticle) burst->SetColor(_summary->BurstColor(_bestScoreType));
    _summary->Show(mode, gamePlay, score, _bestScoreType);
    ResultRecords::RecordLoss(mode, gamePlay);
}

// Uses the modes passed in, where Show uses the stored ones. It calls the base method directly,
// since going through Show would start a second reveal.
void DialogGameOver::ShowWithParams(GameMode mode, GamePlay gamePlay) {
    BaseDialog::Show(false);
    OnShow();
    SetupLoseReason(mode, gamePlay);
}

void DialogGameOver::Show(bool animation) {
    BaseDialog::Show(animation);
    OnShow();
    SetupLoseReason(_mode, _gamePlay);
}

void DialogGameOver::Hide(bool animation) {
    // The restart listeners last for one showing only, so OnRestart has to be raised before Hide.
    OnRestart.Clear();
    ResultDialog::Hide(animation);
}

void DialogGameOver::SetupLoseReason(GameMode mode, GamePlay gamePlay) {
    PrepareReveal();
    // In Classic the banner starts with no width, and RevealPanel appends its animation for that
    // mode only.
    banner->SetLocalScale({mode == GameMode::Classic ? 0 : 1, 1});

    const engine::Sequence reveal = NewSequence();
    // Without animation the sequence shrinks to the backdrop fade and the callback that leads to
    // the gate.
    if (_playAnimation) reveal.AppendInterval(BEFORE_BACKDROP);
    reveal.Append(FadeBackdropIn());
    if (_playAnimation) {
        reveal.AppendInterval(BEFORE_RAIN);
        if (mode == GameMode::Gem) reveal.AppendCallback([this] { _gemRain->Play([this] { ShowPanel(); }); });
        reveal.AppendInterval(BEFORE_TITLE)
            .AppendCallback([] { PlayUnlessPlaying(SoundManager::SOUND_NO_PAIR_LEFT); })
            .Append(titleAnimation->CharacterScaleUpAnimation(false))
            .AppendInterval(TITLE_FADE_AND_PAUSE)
            .Join(titleAnimation->FadeOut());
    }
    // The panel waits for the gate, so RevealPanel runs from the gate's continuation and not
    // straight from the sequence.
    reveal.AppendCallback([this, mode, gamePlay] {
        PassGate(BeforeShowReason(GameManager::Ins().GetGamePlay()), true,
                 [this, mode, gamePlay] { RevealPanel(mode, gamePlay); });
    });
}

void DialogGameOver::RevealPanel(GameMode mode, GamePlay gamePlay) {
    const engine::Sequence panel = NewSequence().Append(ShowPanel());
    if (mode == GameMode::Classic) {
        // A Classic game gets a winning sound even without a record; any best score type other
        // than None gets the stronger one.
        SoundManager::Instance().Play(_bestScoreType == ScoreType::None ? SoundManager::SOUND_GAME_WIN
                                                                        : SoundManager::SOUND_WIN_WITH_GOAL);
        AppendBanner(panel);
    } else {
        PlayUnlessPlaying(SoundManager::SOUND_GAME_OVER);
    }
    // Only an all-time record drops the ribbon. The normal buttons are locked meanwhile and come
    // back 0.5 seconds after the completion callback.
    if (mode == GameMode::Classic && _bestScoreType == ScoreType::AllTime) {
        SetButtonsUsable(false);
        panel.Join(_ribbonBestScore->FallDown()).OnComplete([this] {
            NewSequence().InsertCallback(BEFORE_BUTTONS, [this] { SetButtonsUsable(true); });
        });
    }
    panel.AppendCallback([this, gamePlay] {
        // The player can press a button while the panel is still appearing; the second gate must
        // not open once the dialog is being left.
        if (IsLeaving()) return;
        PassGate(TrackingDefines::SHOW_ADS_INTER_BEFORE_SHOW_POPUP, true,
                 [this, gamePlay] { RevealDailyProgress(gamePlay); });
    });
}

// Does nothing outside daily games. For those it waits 0.5 seconds, fills the bar, waits another
// 0.5 and unlocks the daily buttons.
void DialogGameOver::RevealDailyProgress(GamePlay gamePlay) {
    if (gamePlay != GamePlay::Daily) return;
    NewSequence()
        .AppendInterval(BEFORE_DAILY_FILL)
        .Append(_summary->FillDailyProgress())
        .AppendInterval(BEFORE_BUTTONS)
        .AppendCallback([this] { SetDailyButtonsUsable(true); });
}

void DialogGameOver::SetButtonsUsable(bool usable) {
    _btnHome->SetInteractable(usable);
    _btnReset->SetInteractable(usable);
}

void DialogGameOver::SetDailyButtonsUsable(bool usable) {
    _btnHomeDaily->SetInteractable(usable);
    _btnResetDaily->SetInteractable(usable);
}

void DialogGameOver::OnClickHome() {
    // Comes before the sound and the analytics, so a repeated click leaves no trace.
    if (IsLeaving()) return;
    SoundManager::Instance().PlaySoundClick();
    const bool classic = _mode == GameMode::Classic;
    if (!classic && _gamePlay == GamePlay::Journey) {
        FirebaseAnalyticsController::LogEvent(TrackingDefines::JOURNEY_FAIL_BACK);
    }
    // Every mode but Classic shares the journey reason here; daily games shown with their own
    // buttons use OnClickHomeDaily.
    Leave(classic ? TrackingDefines::BACK_FROM_LOSE_CLASSIC : TrackingDefines::BACK_FROM_LOSE_JOURNEY, true,
          [this, classic] {
              // The reset comes first because it raises OnRestart, which the Hide in OnBackToHome
              // would clear unheard.
              if (classic || _gamePlay == GamePlay::Daily) OnResetGame();
              OnBackToHome();
          });
}

void DialogGameOver::OnClickHomeDaily() {
    GameUtils::Vibrate();
    // Written before leaving, so the value is in place when OnBackToHome shows the home screen.
    TabSystem::LastTab() = TabDefines::TabDaily;
    Leave(TrackingDefines::BACK_FROM_LOSE_DC, true, [this] { OnBackToHome(); });
}

void DialogGameOver::OnClickRetry() {
    if (IsLeaving()) return;
    SoundManager::Instance().PlaySoundClick();
    if (_gamePlay == GamePlay::Journey) {
        TrackingUtils::StartJourney();
        FirebaseAnalyticsController::LogEvent(TrackingDefines::JOURNEY_FAIL_RETRY);
    } else if (_gamePlay == GamePlay::SpecialEvent) {
        TrackingUtils::StartEvent();
    }
    // The restart itself is handed to Leave as an action, so the click only tracks the attempt and
    // asks to leave.
    Leave(RetryReason(_mode, _gamePlay), true, [this] { Retry(); });
}

void DialogGameOver::OnClickRetryDaily() {
    SoundManager::Instance().PlaySoundClick();
    Leave(TrackingDefines::RETRY_FROM_LOSE_LOSE_DC, true, [this] { Retry(); });
}

void DialogGameOver::OnResetGame() {
    const GameRef* game = GameManager::Ins().GetGameRef();
    // Both the game and its world can be null, and the reset goes on without them.
    if (game && game->GameWorld) game->GameWorld->SetVisibleTextureCamera(false);
    LiftInputBlocker();
    // Raised before Hide, which clears the listeners.
    OnRestart();
    Hide(false);
}

void DialogGameOver::OnBackToHome() {
    LiftInputBlocker();
    OnHome();
    Hide(false);
    // The saved last game is cleared before the home screen is shown.
    Kavrin::UserProfileData::Ins().ClearSaveLastGame();
    ShowHomeScreen();
}

void DialogGameOver::Retry() {
    OnResetGame();
    const GameManager& manager = GameManager::Ins();
    // Looked up after the reset, so the HUD is the one that exists once the restart listeners have
    // run.
    const GameRef* game = manager.GetGameRef();
    // The audio ads are left out when a mechanic tutorial is about to show.
    if (game && game->InGameHUD && !manager.IsWillShowTutMechanic()) game->InGameHUD->ShowAudioAds();
}

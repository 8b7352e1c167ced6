/*
 * Drives the win screen from reveal to exit. Setup keeps the level's result, which Show reuses
 * when it sets the dialog up again and starts the reveal. The reveal is a chain of sequences:
 * backdrop, title with gems or score, the gate, and then the panel with its banner. The buttons
 * hand their work to Leave as a callback, which updates shared game and profile state, fires
 * OnRestart or OnClose and hides the dialog. Since Hide drops the listeners of those two signals,
 * they have to be connected again for the next win.
 */
#include "screens/results/dialog_win.h"

#include "core/audio/sound_manager.h"
#include "data/defines.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/scene/game.h"
#include "presentation/gems/flying_gems.h"
#include "presentation/gems/gem_ui.h"
#include "screens/results/after_win.h"
#include "screens/results/gem_slots.h"
#include "screens/results/tmp_text_animation.h"
#include "screens/results/win_summary.h"
#include "services/analytics/tracking_defines.h"

using Kavrin::Defines;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(DialogWin);

namespace {

constexpr float BEFORE_BACKDROP = 0.75f;
constexpr float BEFORE_TITLE = 0.5f;
constexpr float GEMS_FADE_IN = 0.3f;
constexpr float TITLE_REST = 0.66f;
constexpr float GEMS_FADE_OUT = 1;
constexpr float BEFORE_GATE = 0.5f;
constexpr float BEFORE_BANNER = 0.25f;
constexpr float BEFORE_DAILY_BUTTON = 0.6f;
constexpr int WINS_BEFORE_RATING = 2;

std::string_view BeforeShowReason(GamePlay gamePlay) {
    switch (gamePlay) {
        case GamePlay::Daily: return "before show win dc";
        case GamePlay::Journey: return "before show win journey";
        case GamePlay::SpecialEvent: return "before show win event";
        default: return "before show lose classic ";
    }
}

/// The level's kinds of gem take turns.
void DressFlyingGems(const FlyingGems& flyingGems) {
    const std::vector<GemGoal> goals = GemGoal::OfCurrentGame();
    // Besides saving work, this keeps the modulo below from dividing by zero.
    if (goals.empty()) return;
    size_t index = 0;
    for (const auto& node : flyingGems.GemList()) {
        // With three goals, gems 0, 1, 2, 3 get goals 0, 1, 2, 0. A node without a GemUI does not
        // use up a turn.
        if (auto* gem = node->Get<GemUI>()) gem->SetGemSprite(goals[index++ % goals.size()].picture, false);
    }
}

}  // namespace

void DialogWin::Describe(engine::Fields& fields) {
    ResultDialog::Describe(fields);
    fields("_btnMainMenu", _btnMainMenu)("_btnRestart", _btnRestart)("journeyContinue", _journeyContinue);
    fields("dailyContinue", _dailyContinue)("_summary", _summary)("flyingGems", _flyingGems);
}

void DialogWin::Init() {
    BaseDialog::Init();
    _btnMainMenu->OnClick.Connect(*this, [this] { OnClickMainMenu(); });
    _dailyContinue->OnClick.Connect(*this, [this] { OnClickDailyContinue(); });
    _btnRestart->OnClick.Connect(*this, [this] { OnClickNextLevel(); });
    _journeyContinue->OnClick.Connect(*this, [this] { OnClickContinue(); });
}

engine::Button* DialogWin::ButtonNextLevel() const {
    // Despite its name, this button leads to the next level: its click runs OnClickNextLevel.
    return _btnRestart.Get();
}

void DialogWin::Setup(GameMode mode, GamePlay gamePlay, WinRecords::WonLevel level) {
    // Both fields must be stored before SetupButtons, which chooses the buttons from them.
    _gamePlay = gamePlay;
    _level = level;
    SetupButtons();
    _summary->Show(mode, gamePlay);
    _flyingGems->GetNode().SetActive(mode == GameMode::Gem);
    if (mode == GameMode::Gem) DressFlyingGems(*_flyingGems);
}

// A win outside any journey, event or day has no next level: it offers the main menu alone.
void DialogWin::SetupButtons() {
    const bool daily = _gamePlay == GamePlay::Daily;
    _dailyContinue->GetNode().SetActive(daily);
    // Stays unusable until RevealPanel has filled the day's badge.
    _dailyContinue->SetInteractable(false);
    // For example, a journey level that leads home shows the continue button alone, while one that
    // does not shows main menu and next level.
    _journeyContinue->GetNode().SetActive(_level.leadsHome);
    _btnMainMenu->GetNode().SetActive(!daily && !_level.leadsHome);
    _btnRestart->GetNode().SetActive(!daily && !_level.leadsHome && _gamePlay != GamePlay::None);
}

void DialogWin::Show(bool animation) {
    GameManager& manager = GameManager::Ins();
    manager.isEndPlaying = true;
    BaseDialog::Show(animation);
    OnShow();
    // Runs after OnShow, so a mode or level that a listener changes is still picked up.
    // SetupWinAnim then relies on the game play stored here.
    Setup(manager.CurrenGameMode, manager.GetGamePlay(), _level);
    SetupWinAnim(manager.CurrenGameMode);
}

void DialogWin::Hide(bool animation) {
    OnRestart.Clear();
    OnClose.Clear();
    ResultDialog::Hide(animation);
}

void DialogWin::SetupWinAnim(GameMode mode) {
    const bool daily = _gamePlay == GamePlay::Daily;
    const bool gems = mode == GameMode::Gem;
    PrepareReveal();
    // The banner starts with no width and is revealed as the last part of the panel's sequence.
    banner->SetLocalScale({0, 1});

    const engine::Sequence reveal =
        NewSequence().AppendInterval(BEFORE_BACKDROP).Append(FadeBackdropIn()).AppendInterval(BEFORE_TITLE);
    if (gems) {
        _flyingGems->Setup();
        reveal.Append(_flyingGems->FadeFlyingGems(1, GEMS_FADE_IN)).Append(_flyingGems->ShowFlyingGems());
    } else if (!daily) {
        // The score stage runs in a sequence of its own beside the title, and passes the gate
        // itself.
        reveal.AppendCallback([this, mode] { PlayScoreStage(mode); });
    }
    // In Gem mode the title's letters grow while the gems fly, because Join starts them together
    // with the step before.
    reveal.Join(titleAnimation->CharacterScaleUpAnimation(true))
        .AppendInterval(TITLE_REST)
        .Append(titleAnimation->FadeOut())
        .Join(_flyingGems->FadeFlyingGems(0, GEMS_FADE_OUT));
    if (gems) reveal.AppendInterval(BEFORE_GATE);
    // Other modes pass the gate from PlayScoreStage. The two conditions exclude each other, so the
    // panel is revealed once.
    if (gems || daily) reveal.AppendCallback([this] { PassGateToPanel(); });
}

void DialogWin::PlayScoreStage(GameMode mode) {
    const engine::Sequence stage = NewSequence();
    // Modes without a score popup just wait the half second before the gate.
    if (mode == GameMode::Block || mode == GameMode::Score) stage.Append(_summary->ScoreAnimationPopup());
    stage.AppendInterval(BEFORE_GATE).AppendCallback([this] { PassGateToPanel(); });
}

void DialogWin::PassGateToPanel() {
    // The panel appears from the callback, so code placed after this call can't count on it being
    // visible.
    PassGate(BeforeShowReason(GameManager::Ins().GetGamePlay()), true, [this] { RevealPanel(); });
}

void DialogWin::RevealPanel() {
    SoundManager::Instance().Play(SoundManager::SOUND_WIN_WITH_GOAL);
    const engine::Sequence panel = NewSequence().Append(ShowPanel()).AppendInterval(BEFORE_BANNER);
    if (_gamePlay == GamePlay::Daily) {
        panel.Append(_summary->FillBadgeDaily()).AppendCallback([this] {
            // The 0.6 s run in a separate sequence, so the banner appended to the panel's sequence
            // below does not wait for them.
            NewSequence().InsertCallback(BEFORE_DAILY_BUTTON,
                                         [this] { _dailyContinue->SetInteractable(true); });
        });
    }
    AppendBanner(panel);
}

void DialogWin::OnClickMainMenu() {
    SoundManager::Instance().PlaySoundClick();
    Leave(TrackingDefines::BACK_FROM_WIN_JOURNEY, false, [this] {
        SoundManager::Instance().PlaySoundClick();
        LiftInputBlocker();
        CloseToHome();
        // The offer comes at exactly two wins; a third win that day does not repeat it.
        if (Defines::Ins().journeyLevelsWinToday == WINS_BEFORE_RATING) AfterWin::OfferRating();
    });
}

void DialogWin::OnClickDailyContinue() {
    SoundManager::Instance().PlaySoundClick();
    Leave(TrackingDefines::CONTINUE_FROM_WIN_DC, false, [this] {
        Defines::Ins().isWonDailyToday = false;
        SoundManager::Instance().PlaySoundClick();
        SoundManager::Instance().Play(SoundManager::SOUND_DAILY_CHALLENGE_START_FLY_ANIMATION);
        LiftInputBlocker();
        // Taken before closing, so that nothing run by OnClose or the home screen can change which
        // month is checked.
        const engine::DateTime day = Game::lastSelectedDate();
        CloseToHome();
        // The rating is offered only if no month was celebrated, so the two do not follow one win
        // together.
        if (!AfterWin::CelebrateCompletedMonth(day)) AfterWin::OfferRating();
    });
}

void DialogWin::OnClickNextLevel() {
    SoundManager::Instance().PlaySoundClick();
    Leave(TrackingDefines::NEXT_LEVEL_FROM_WIN_JOURNEY, false, [this] {
        SoundManager::Instance().PlaySoundPlay();
        LiftInputBlocker();
        // Reset before OnRestart, so that its listeners start from a fresh continue count.
        GameManager::Ins().ResetContinue();
        OnRestart();
        Hide(false);
    });
}

void DialogWin::OnClickContinue() {
    SoundManager::Instance().PlaySoundClick();
    // Events return early and leave the journey's flags below untouched.
    if (_gamePlay == GamePlay::SpecialEvent) {
        Leave(TrackingDefines::CONTINUE_FROM_WIN_EVENT, false, [this] { ContinueEvent(); });
        return;
    }
    auto& profile = UserProfileData::Ins();
    // Cleared on the click itself, not in the callback. ContinueJourney may raise the last of the
    // three again.
    profile.checkExitJourneyBadge = false;
    profile.checkExitDialogWinBeforeCollectBadge = false;
    profile.checkExitOnCompleteJourney = false;
    Leave(TrackingDefines::CONTINUE_FROM_WIN_JOURNEY, false, [this] { ContinueJourney(); });
}

void DialogWin::ContinueEvent() {
    SoundManager::Instance().PlaySoundClick();
    LiftInputBlocker();
    if (_level.hasBadge) AfterWin::ShowEventBadge();
    CloseToHome();
}

void DialogWin::ContinueJourney() {
    SoundManager::Instance().PlaySoundClick();
    LiftInputBlocker();
    auto& profile = UserProfileData::Ins();
    if (_level.expired) {
        // An expired journey ends here as both timed out and completed. The flags are set before
        // CloseToHome, so whatever that runs already sees them.
        profile.journeyTimeout = true;
        profile.completedJourney = true;
        profile.checkExitOnCompleteJourney = true;
        profile.inProgress = false;
    }
    if (_level.hasBadge) AfterWin::ShowJourneyBadge();
    CloseToHome();
    // Offered on every other level and never along with a badge: a next level of 5 qualifies, 6
    // does not.
    if (!_level.hasBadge && profile.journeyLevelToPlay % 2 == 1) AfterWin::OfferRating();
}

void DialogWin::CloseToHome() {
    // Must come before Hide, which clears the listeners.
    OnClose();
    Hide(false);
    ShowHomeScreen();
}

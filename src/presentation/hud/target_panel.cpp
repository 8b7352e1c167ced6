/*
 * Announces the goal of a starting game and holds input back meanwhile. SetupGameAnimateInfo
 * resets the panel, fills in the group for the mode and then queues a sequence on _run: the full
 * drop, hold and flight, or just the release of input for a continued game. When the sequence
 * completes, the panel is put away and the theme tutorial gets its chance to start. Both Prepare
 * and Hide renew _run, so steps left over from an earlier run do not act on a panel that has been
 * reset.
 */
#include "presentation/hud/target_panel.h"

#include "core/audio/sound_manager.h"
#include "core/events/input_blocker.h"
#include "core/log/game_log.h"
#include "data/defines.h"
#include "data/records/user_profile_data.h"
#include "engine/base/screen.h"
#include "engine/draw/particles.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"
#include "presentation/common/play.h"
#include "presentation/gems/gem_targets.h"
#include "presentation/hud/classic_goal.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/hud/theme_button.h"
#include "presentation/hud/top_bar.h"
#include "screens/dialogs/dialog_manager.h"

using namespace engine;

namespace {

constexpr float DROP_DELAY = 0.8f;
constexpr float DROP_SECONDS = 0.3f;
constexpr float HOLD_SECONDS = 1.2f;
constexpr float FADE_SECONDS = 0.5f;
constexpr float FLIGHT_SECONDS = 0.35f;
constexpr float SHRINK_SECONDS = 0.5f;
constexpr float DAILY_SHRINK_SECONDS = 0.3f;
constexpr float RELEASE_DELAY = 0.5f;
constexpr float SCREENS_ABOVE = 1.5f;
constexpr int WINS_BEFORE_RATING = 2;

}  // namespace

REGISTER_COMPONENT(TargetPanel);

void TargetPanel::Describe(Fields& fields) {
    fields("hud", _hud)("classicGoal", _classicGoal)("gemTargets", _gemTargets)("themeButton", _themeButton);
    fields("targetScorePanel", _targetScorePanel)("card", _card)("targetScoreText", _targetScoreText);
    fields("classicGroupPanel", _classicGroupPanel)("scoreGroupPanel", _scoreGroupPanel);
    fields("gemGroupPanel", _gemGroupPanel)("targetParticle", _targetParticle)("darkBlocker", _darkBlocker);
}

void TargetPanel::OnCreate() {
    // Taken once, before a flight has moved the number; Prepare puts the number back here for each
    // run.
    _targetAnimBasePos = _targetScoreText->GetNode().LocalPosition();
}

void TargetPanel::Hide() {
    // Steps still queued go with the old run, the release of input among them. Hide does not
    // unblock input itself, so whoever cuts a run short has to see to that.
    _run.Renew();
    _targetScorePanel->SetActive(false);
    _hud->GetTopBar()->TargetScoreHolder().SetActive(true);
    _themeButton->SetInteractable(true);
}

void TargetPanel::HideGroupPanel() {
    for (const auto& group : {_classicGroupPanel, _scoreGroupPanel, _gemGroupPanel}) group->SetActive(false);
    _targetScoreText->GetNode().SetActive(false);
    _gemTargets->Hide();
    _hud->GetTopBar()->TargetScoreHolder().SetActive(false);
}

void TargetPanel::SetupGameAnimateInfo(GameMode mode, GamePlay gamePlay) {
    Prepare();
    // With nothing to announce no sequence is built, so what its steps and its completion would
    // have done for input and the theme button is done here at once.
    if (!Fill(mode, gamePlay)) {
        Hide();
        ReleaseInput();
        _themeButton->CheckShowThemeTutorial();
        _themeButton->PlayAnimTheme();
        return;
    }

    const Sequence sequence(_run);
    // A continued game skips the announcement and frees input straight away; if the theme tutorial
    // then starts on completion, it blocks input again.
    if (GameManager::Ins().isContinue) {
        sequence.AppendCallback(Play::ReleaseInputBlocker);
    } else {
        AppendAnnouncement(sequence, mode, gamePlay);
    }
    sequence.OnComplete([this] {
        Hide();
        // An exact match: the dialog comes up at 2 wins, not at 1 or at 3.
        if (Kavrin::Defines::Ins().journeyLevelsWinToday == WINS_BEFORE_RATING) {
            DialogManager::Instance().ShowDialog(DialogType::RateUs);
        }
        _themeButton->CheckShowThemeTutorial();
    });
}

void TargetPanel::Prepare() {
    _run.Renew();
    Kavrin::SetInputBlocker(true);
    _themeButton->SetInteractable(false);
    _darkBlocker->SetColor(Color::Clear());
    _targetScorePanel->SetActive(true);
    // On a screen 10 high, a panel 4 high starts at 1.5 * 10 + 4 / 2 = 17, well out of view.
    _targetScorePanel->SetAnchoredPosition(
        {0, SCREENS_ABOVE * Screen().Size().y + _targetScorePanel->Size().y / 2});
    // The previous announcement left the card faded out and the number moved and shrunk, so alpha,
    // position and scale are all restored before the panel is used again.
    _card->SetAlpha(1);
    _targetScoreText->GetNode().SetLocalPosition(_targetAnimBasePos);
    _targetScoreText->GetNode().SetLocalScale(1);
    _gemTargets->ScaleText();
    // Every group goes off here so that Fill has to switch on only the one it needs. The top bar's
    // target goes off too, until the number lands or Hide brings it back.
    HideGroupPanel();
}

bool TargetPanel::Fill(GameMode mode, GamePlay gamePlay) {
    const auto& profile = Kavrin::UserProfileData::Ins();
    if (mode == GameMode::Classic) {
        _classicGroupPanel->SetActive(true);
        return _classicGoal->SetupClassicPanel();
    }
    if (mode == GameMode::Gem) {
        _gemGroupPanel->SetActive(true);
        TopBar::EnsureGemTargets();
        _gemTargets->Show();
    } else if (mode == GameMode::Block) {
        ShowScoreTarget(profile.GetTargetBlockScoreJourney());
    } else if (mode == GameMode::Score) {
        GameLog::LogI(Format("[SetupGameAnimateInfo] gamePlay={0}", gamePlay));
        ShowScoreTarget(gamePlay == GamePlay::Daily ? Play::DailyTarget()
                                                    : profile.GetCurrentJourneyTargetScore());
    }
    return true;
}

void TargetPanel::ShowScoreTarget(int target) {
    _scoreGroupPanel->SetActive(true);
    _targetScoreText->GetNode().SetActive(true);
    _targetScoreText->SetText(std::to_string(target));
}

void TargetPanel::AppendAnnouncement(const Sequence& sequence, GameMode mode, GamePlay gamePlay) {
    sequence.AppendInterval(DROP_DELAY)
        .AppendCallback([] { SoundManager::Instance().Play(SoundManager::SOUND_SHOW_TARGET); })
        .Append(tween::MoveY(*_targetScorePanel, _hud->GetInputCenterPosition().y, DROP_SECONDS)
                    .SetEase(Ease::OutBack))
        .AppendInterval(HOLD_SECONDS)
        .Append(tween::Fade(*_card, 0, FADE_SECONDS));

    Node& number = _targetScoreText->GetNode();
    const bool daily = gamePlay == GamePlay::Daily;
    if (mode == GameMode::Gem) {
        _gemTargets->AppendFlight(sequence, _run);
    } else if (mode == GameMode::Block || (mode == GameMode::Score && !daily)) {
        // The destination is read while the sequence is being built, not when the flight begins,
        // so the holder should already be in its final place.
        const Tween flight =
            tween::Move(number, _hud->GetTopBar()->TargetScoreHolder().Position(), FLIGHT_SECONDS);
        sequence.Append(flight.SetEase(Ease::InExpo).OnComplete([this] { LandTargetScore(); }));
    }
    // Joined to the step appended last. A journey number shrinks as it flies: it lands after 0.35
    // of the 0.5 seconds, at scale 1 - 0.5 * 0.7 = 0.65, and is hidden there. A daily number has
    // no flight, so it shrinks to nothing while the card fades.
    const Tween shrink =
        daily ? tween::Scale(number, 0, DAILY_SHRINK_SECONDS) : tween::Scale(number, 0.5f, SHRINK_SECONDS);
    // For a journey score the steps add up to 0.8 + 0.3 + 1.2 + 0.5 + 0.5 + 0.5 = 3.8 seconds
    // before input is released.
    sequence.Join(shrink.SetEase(Ease::Linear))
        .AppendCallback([this] { _themeButton->PlayAnimTheme(); })
        .AppendInterval(RELEASE_DELAY)
        .AppendCallback(ReleaseInput);
}

// Swaps the flying number for the top bar's own target at the moment they meet, so the two are not
// seen side by side.
void TargetPanel::LandTargetScore() {
    SoundManager::Instance().Play(SoundManager::SOUND_SET_TARGET_SCORE);
    _targetScoreText->GetNode().SetActive(false);
    _hud->GetTopBar()->TargetScoreHolder().SetActive(true);
    tween::PunchScale(_hud->GetTopBar()->TargetScoreHolder(), Vec2(0.5f), 0.25f);
    _targetParticle->Play();
}

void TargetPanel::ReleaseInput() {
    // The announcement gets here before its completion callback starts the tutorial; releasing
    // input now would leave a gap in which the board could be touched.
    if (!ThemeButton::IsTutorialPending()) Play::ReleaseInputBlocker();
}

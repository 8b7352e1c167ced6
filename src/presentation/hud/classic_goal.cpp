/*
 * Shows which best score a classic game is chasing and celebrates when one is beaten.
 * SetupClassicPanel picks the goal's period and stores it in _lastType, the mark against which
 * ChangeHighScoreFrame later decides whether the frame bursts. ShowBestScore moves the frame to
 * the goal on show and may then run a toast, which hides itself when its tween completes.
 */
#include "presentation/hud/classic_goal.h"

#include "core/audio/sound_manager.h"
#include "core/haptics/haptic_manager.h"
#include "data/defines.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"

using namespace engine;
using Kavrin::UserProfileData;

namespace {

// A value outside Day to AllTime is pulled to the nearer end, so the lookups below get an index
// within that range.
size_t IndexOf(ScoreType type) {
    return static_cast<size_t>(std::clamp(type, ScoreType::Day, ScoreType::AllTime));
}

// As the HUD shows them, which may lag the records while a pair's animation plays.
ScoreOnShow Shown() {
    return GameManager::Ins().Settlement().Shown();
}

std::string BestOf(ScoreType type) {
    return std::to_string(Shown().bests.at(IndexOf(type)));
}

}  // namespace

REGISTER_COMPONENT(ClassicGoal);

void ClassicGoal::Period::Describe(Fields& fields) {
    fields("nameTerm", nameTerm)("bestTerm", bestTerm)("recordTerm", recordTerm);
    fields("frame", frame)("crown", crown)("burstColor", burstColor);
}

void ClassicGoal::Describe(Fields& fields) {
    fields("periods", _periods)("scoreFrame", _scoreFrame)("frameChangeEffect", _frameChangeEffect);
    fields("highScoreTypeTxt", _highScoreTypeTxt)("highestScoreTxt", _highestScoreTxt);
    fields("classicRecordCrown", _classicRecordCrown)("typeTxt", _typeTxt)("scoreRecordTxt", _scoreRecordTxt);
    fields("bestScore", _bestScore)("recordLabel", _recordLabel)("recordCrown", _recordCrown);
}

// None takes the last entry and is tested first, because IndexOf would clamp it into the range of
// the real periods.
const ClassicGoal::Period& ClassicGoal::PeriodOf(ScoreType type) const {
    return type == ScoreType::None ? _periods.back() : _periods[IndexOf(type)];
}

bool ClassicGoal::SetupClassicPanel() {
    auto& profile = UserProfileData::Ins();
    ScoreType goal = profile.GetGoalType();
    if (goal == ScoreType::None) return false;

    const bool continued = GameManager::Ins().isContinue;
    if (continued) {
        // A resumed game does not start its goal afresh: if the best was already beaten it chases
        // the type after the profile's goal, otherwise the one stored earlier.
        goal = profile.IsBestScoreUpdated ? profile.GetNextGoalType(goal) : profile.CurrentGoalScoreType;
    } else {
        profile.SetCurrentGoalScore(goal, false);
    }
    // Set before the frame changes, so that the comparison in ChangeHighScoreFrame finds equal
    // types and setup causes no burst.
    _lastType = goal;
    ChangeHighScoreFrame(goal);
    if (continued) return false;

    _typeTxt->SetTerm(PeriodOf(goal).bestTerm);
    _scoreRecordTxt->SetText(BestOf(goal));
    _classicRecordCrown->SetPicture(PeriodOf(goal).crown);
    return true;
}

void ClassicGoal::UpdateHighScoreOnType(ScoreType type) {
    _highestScoreTxt->SetText(BestOf(type));
}

void ClassicGoal::ChangeHighScoreFrame(ScoreType type) {
    UpdateHighScoreOnType(type);
    _scoreFrame->SetPicture(PeriodOf(type).frame);
    _highScoreTypeTxt->SetTerm(PeriodOf(type).nameTerm);
    // Strictly longer only: going from Day to AllTime bursts once, and a second call with AllTime
    // just refreshes the picture and texts.
    if (_lastType < type) {
        BurstParticleOnType(type);
        _lastType = type;
    }
}

void ClassicGoal::BurstParticleOnType(ScoreType type) {
    _scoreFrame->SetPicture(PeriodOf(type).frame);
    _frameChangeEffect->SetColor(PeriodOf(type).burstColor);
    _frameChangeEffect->Play();
}

void ClassicGoal::ShowBestScore(const ScorePopup& popup) {
    // Comes before the early return, so the frame follows the goal even when no toast is shown.
    ChangeHighScoreFrame(Shown().goal);
    if (popup.IsShown || Kavrin::Defines::Ins().IgnoreBestScoreToast) return;

    SoundManager::Instance().Play("NewRecord");
    HapticManager::Instance().Play("HTC_NEW_RECORD");
    SetupNewRecordPopup(popup.Type);
    Node& toast = _bestScore->GetNode();
    // Made invisible before it is switched on, so the toast does not flash at full size.
    _bestScore->SetAlpha(0);
    toast.SetLocalScale(0);
    toast.SetActive(true);
    // Stops a toast still running, so that two sequences do not drive the same node.
    _toast.Kill();
    // The steps run one after another: 0.15 + 0.25 + 1 + 1 = 2.4 seconds until the node is
    // switched off.
    _toast = Sequence(toast)
                 .Append(tween::Fade(*_bestScore, 1, 0.15f))
                 .Append(tween::Scale(toast, 1, 0.25f).SetEase(Ease::OutBack))
                 .AppendInterval(1)
                 .Append(tween::Fade(*_bestScore, 0, 1).SetEase(Ease::OutExpo))
                 .OnComplete([this] { HideBestScore(); });
}

void ClassicGoal::SetupNewRecordPopup(ScoreType type) {
    _recordLabel->SetTerm(PeriodOf(type).recordTerm);
    _recordCrown->SetPicture(PeriodOf(type).crown);
}

void ClassicGoal::HideBestScore() {
    _toast.Kill();
    _bestScore->GetNode().SetActive(false);
}

// Stays true through the final fade, since the node is switched off only after it.
bool ClassicGoal::IsShowingBestScore() const {
    return _bestScore && _bestScore->GetNode().IsActive();
}

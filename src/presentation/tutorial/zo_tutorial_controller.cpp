#include "presentation/tutorial/zo_tutorial_controller.h"

#include "core/collections/array_extensions.h"
#include "core/log/game_log.h"
#include "data/records/user_profile_data.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "services/analytics/firebase_analytics_controller.h"

namespace {

// The reports keep the numbering that their readers know: it has no ninth step, and calls the tenth 9.
void ReportStep(int completed) {
    if (completed < 1 || completed == 9) return;
    FirebaseAnalyticsController::LogEvent(
        engine::Format("tutorial_complete_step{0}", completed == 10 ? 9 : completed));
}

}  // namespace

ZoTutorialController::RunFlags& ZoTutorialController::Flags() {
    return engine::Global<RunFlags>();
}

bool ZoTutorialController::IsFirstTutorial() {
    return Kavrin::UserProfileData::Ins().firstTutorial || Flags().IsEndingFirstTutorial;
}

void ZoTutorialController::ClearTutorialAction() {
    OnCompleteOne.Clear();
    OnPhaseChanged.Clear();
    TutorialPair.Clear();
    TutorialAction.Clear();
    OnTutorialComplete.Clear();
}

const TutorialPhase& ZoTutorialController::PhaseAt(int index) const {
    static const TutorialPhase none;
    return index >= 0 && index < PhaseCount() ? _script.phases[index] : none;
}

void ZoTutorialController::StartTutorial() {
    BeginPhase(0);
}

void ZoTutorialController::BeginPhase(int index) {
    _curPhaseIndex = index;
    _curTutorialIndex = -1;
    _curActionIndex = -1;
    OnPhaseChanged(GetCurrentPhase());
}

void ZoTutorialController::CompleteOne() {
    OnCompleteOne();
    ReportStep(++_curTutorialIndex);
    if (_curTutorialIndex < GetTotalIndex()) {
        BeginStep();
    } else if (_curPhaseIndex + 1 < PhaseCount()) {
        BeginPhase(_curPhaseIndex + 1);
    } else {
        _curPhaseIndex = PhaseCount();
        Flags().IsTutorialPlaying = false;
        OnTutorialComplete();
    }
}

void ZoTutorialController::BeginStep() {
    const TutorialPhase& phase = GetCurrentPhase();
    const TutorialMessage message = Extensions::Find(
        phase.messages, [this](const TutorialMessage& own) { return own.pairIndex == _curTutorialIndex; });
    GameLog::LogI("[CompleteOne] " + message.msg);

    const TutorialStep& step = phase.pairs[_curTutorialIndex];
    if (step[0] < 0) {
        FireNextAction(message);
    } else {
        TutorialPair(step, message);
    }
}

void ZoTutorialController::FireNextAction(const TutorialMessage& message) {
    const std::vector<std::string>& actions = GetCurrentPhase().actions;
    if (++_curActionIndex >= std::ssize(actions)) {
        engine::LogError("Tutorial action wasn't defined");
        return;
    }
    GameLog::LogI("[InternalFireTutorialAction] " + message.msg);
    TutorialAction(actions[_curActionIndex], message);
}

std::optional<std::array<CellPos, 2>> ZoTutorialController::GetPairIndexes() const {
    const int index = std::max(_curTutorialIndex, 0);
    if (index >= GetTotalIndex()) return std::nullopt;
    const TutorialStep& step = GetCurrentPhase().pairs[index];
    return std::array{CellPos{step[0], step[1]}, CellPos{step[2], step[3]}};
}

bool ZoTutorialController::IsValidChoose(int x, int y) const {
    const auto cells = GetPairIndexes();
    return cells && std::ranges::find(*cells, CellPos{x, y}) != cells->end();
}

bool ZoTutorialController::IsLastStep() const {
    return _curPhaseIndex == PhaseCount() - 1 && _curTutorialIndex == GetTotalIndex() - 1;
}

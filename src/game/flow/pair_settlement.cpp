/*
 * Queues snapshots of the score while a pair is committed and hands them out as the animation
 * catches up. Once the queue is empty, the HUD reads the live records again.
 */
#include "game/flow/pair_settlement.h"

#include "game/flow/flow_shorthands.h"
#include "game/flow/global_info.h"

ScoreOnShow ScoreOnShow::OfRecords() {
    const auto& profile = flow::Profile();
    return {GlobalInfo::Info(), profile.Score, profile.CurrentGoalScoreType};
}

void PairSettlement::Open() {
    Forget();
    _shown = ScoreOnShow::OfRecords();
    _open = true;
}

void PairSettlement::Mark(Due due) {
    _steps.push_back({due, ScoreOnShow::OfRecords(), std::exchange(_held, {})});
}

void PairSettlement::Close() {
    // Leftover toasts join the timing of the last mark, or Settle if nothing was marked.
    if (!_held.empty()) Mark(_steps.empty() ? Due::Settle : _steps.back().due);
    _open = false;
}

bool PairSettlement::Hold(const ScorePopup& toast) {
    if (!_open) return false;
    _held.push_back(toast);
    return true;
}

void PairSettlement::Reveal(Due due, const std::function<void(const ScorePopup&)>& show) {
    // Steps leave from the front only, so they must be marked in the order of Due.
    while (!_steps.empty() && _steps.front().due <= due) {
        Step step = std::move(_steps.front());
        _steps.pop_front();
        _shown = std::move(step.after);
        for (const ScorePopup& toast : step.toasts) show(toast);
    }
}

void PairSettlement::Forget() {
    _steps.clear();
    _held.clear();
    _open = false;
}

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
    _parts.push_back({due, ScoreOnShow::OfRecords(), std::exchange(_held, {})});
}

void PairSettlement::Close() {
    if (!_held.empty()) Mark(_parts.empty() ? Due::Settle : _parts.back().due);
    _open = false;
}

bool PairSettlement::Hold(const ScorePopup& toast) {
    if (!_open) return false;
    _held.push_back(toast);
    return true;
}

void PairSettlement::Reveal(Due due, const std::function<void(const ScorePopup&)>& show) {
    while (!_parts.empty() && _parts.front().due <= due) {
        Part part = std::move(_parts.front());
        _parts.pop_front();
        _shown = std::move(part.after);
        for (const ScorePopup& toast : part.toasts) show(toast);
    }
}

void PairSettlement::Forget() {
    _parts.clear();
    _held.clear();
    _open = false;
}

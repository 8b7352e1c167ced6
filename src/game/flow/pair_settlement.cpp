#include "game/flow/pair_settlement.h"

#include <algorithm>

void PairSettlement::Then(Due due, std::function<void()> step) {
    _steps.push_back({due, std::move(step)});
}

void PairSettlement::CommitThrough(Due due) {
    if (_committing || std::ranges::none_of(_steps, [due](const Step& step) { return step.due == due; }))
        return;
    while (!_steps.empty()) {
        const Due ran = _steps.front().due;
        if (!RunFirst() || ran == due) return;
    }
}

void PairSettlement::CommitAll() {
    if (_committing) return;
    while (RunFirst()) {
    }
}

bool PairSettlement::RunFirst() {
    if (_steps.empty()) return false;
    const std::function<void()> step = std::move(_steps.front().run);
    _steps.pop_front();
    struct Committing {
        bool& flag;
        explicit Committing(bool& flag) : flag(flag) { flag = true; }
        ~Committing() { flag = false; }
        Committing(const Committing&) = delete;
        Committing& operator=(const Committing&) = delete;
    } committing(_committing);
    step();
    return true;
}

/*
 * Runs one current state at a time out of a list that it owns. Register prepares a state without
 * entering it; DoTransition ends the old state and begins the new one.
 */
#include "game/flow/fsm_base_controller.h"

#include <stdexcept>

void FSMBaseController::Update(float dt) {
    if (_curState) _curState->DoUpdate(dt);
}

void FSMBaseController::DoTransition(Zo_GameState id) {
    IGameState* last = _curState;
    IGameState* next = GetGameState(id);
    if (last) last->OnEnd(next);
    if (!next) return;
    // The new state becomes current before its OnBegin, so a transition started in there ends this
    // state and not the previous one.
    _curState = next;
    next->OnBegin(last);
}

void FSMBaseController::Register(Zo_GameState id, std::unique_ptr<IGameState> state) {
    if (GetGameState(id)) throw std::invalid_argument("A game state is already registered under this id");
    state->SetController(*this);
    // The state is not listed yet, so GetGameState does not find it during its own OnInit.
    state->OnInit();
    _states.emplace_back(id, std::move(state));
}

IGameState* FSMBaseController::GetGameState(Zo_GameState id) const {
    for (const auto& [stateId, state] : _states) {
        if (stateId == id) return state.get();
    }
    return nullptr;
}

void FSMBaseController::Refresh() {
    for (const auto& [id, state] : _states) state->Refresh();
    OnRefresh();
}

void FSMBaseController::SetPause(bool isPause) {
    for (const auto& [id, state] : _states) state->OnPause(isPause);
    OnPause(isPause);
}

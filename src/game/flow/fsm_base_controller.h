#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/object.h"

struct GameRef;
class IGameState;

enum class Zo_GameState { InitGame = 0, LoadGame = 1, ChooseNumber = 2, UseBooster = 3, ClassicUpdate = 4 };

/// The owner of a set of states, as they see it.
class IFSMController {
public:
    virtual ~IFSMController() = default;

    /// The game that the states work on; null when there is none.
    virtual GameRef* GetData() const = 0;
    virtual void Update(float dt) = 0;
    virtual void DoTransition(Zo_GameState id) = 0;
    virtual IGameState* GetCurrentState() const = 0;
};

/// One state of a game. `lastState` and `nextState` may be null.
class IGameState {
public:
    virtual ~IGameState() = default;

    virtual void OnInit() {}
    virtual void OnPause(bool /*isPause*/) {}
    virtual void OnBegin(IGameState* lastState) = 0;
    virtual void OnEnd(IGameState* /*nextState*/) {}
    virtual void DoUpdate(float /*dt*/) {}
    /// Binds to the game now being played.
    virtual void Refresh() = 0;
    virtual void SetController(IFSMController& controller) = 0;
};

/// A state machine whose transitions are synchronous and may nest: a state can start the next transition
/// from inside its own OnBegin.
class FSMBaseController : public IFSMController, public engine::Object {
public:
    GameRef* GetData() const override { return nullptr; }
    void Update(float dt) override;
    /// An id that is not registered ends the current state and leaves it current.
    void DoTransition(Zo_GameState id) override;
    IGameState* GetCurrentState() const override { return _curState; }

    /// Throws std::invalid_argument when the id is taken.
    void Register(Zo_GameState id, std::unique_ptr<IGameState> state);
    IGameState* GetGameState(Zo_GameState id) const;
    bool IsInState(Zo_GameState id) const { return _curState && _curState == GetGameState(id); }
    /// Must run whenever the data changes, before the next transition.
    void Refresh();
    void SetPause(bool isPause);

    virtual std::string GetGameplayKey() const = 0;
    virtual std::string GetGameJson() const = 0;
    virtual void LoadGame(std::string_view /*json*/) {}

protected:
    virtual void OnRefresh() {}
    virtual void OnPause(bool /*isPause*/) {}

private:
    IGameState* _curState = nullptr;
    std::vector<std::pair<Zo_GameState, std::unique_ptr<IGameState>>> _states;
};

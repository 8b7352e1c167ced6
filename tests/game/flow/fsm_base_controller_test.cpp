/*
 * Runs a state machine with scripted states that write '+' or '-' and their letter into one string
 * held by the machine. The order of the letters shows how a transition asked for inside OnBegin
 * nests in the one under way.
 */
#include "game/flow/fsm_base_controller.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

struct Machine : FSMBaseController {
    std::string GetGameplayKey() const override { return {}; }
    std::string GetGameJson() const override { return {}; }

    std::string steps;
};

// Notes its steps, and may move on as soon as it begins.
struct Step : IGameState {
    Step(char name, std::optional<Zo_GameState> next) : name(name), next(next) {}

    void OnBegin(IGameState* /*lastState*/) override {
        // Noted before the nested transition, or the next state's letters would come first.
        machine->steps += {'+', name};
        if (next) machine->DoTransition(*next);
    }
    void OnEnd(IGameState* /*nextState*/) override { machine->steps += {'-', name}; }
    void Refresh() override {}
    void SetController(IFSMController& controller) override { machine = &dynamic_cast<Machine&>(controller); }

    char name;
    std::optional<Zo_GameState> next;
    Machine* machine = nullptr;
};

TEST(StateMachine, NestsTransitionsAndStaysPutForAnUnknownState) {
    Machine machine;
    machine.Register(Zo_GameState::InitGame, std::make_unique<Step>('a', Zo_GameState::LoadGame));
    machine.Register(Zo_GameState::LoadGame, std::make_unique<Step>('b', std::nullopt));
    EXPECT_THROW(machine.Register(Zo_GameState::LoadGame, std::make_unique<Step>('c', std::nullopt)),
                 std::invalid_argument);

    machine.DoTransition(Zo_GameState::InitGame);
    // No state is registered for UseBooster. The final "-b" shows that the current state is still
    // ended, though the machine stays in LoadGame.
    machine.DoTransition(Zo_GameState::UseBooster);
    EXPECT_EQ(machine.steps, "+a-a+b-b");
    EXPECT_TRUE(machine.IsInState(Zo_GameState::LoadGame));
}

}  // namespace

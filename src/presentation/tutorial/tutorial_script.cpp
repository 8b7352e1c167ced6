#include "presentation/tutorial/tutorial_script.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

TutorialPhase ReadPhase(const json& object) {
    TutorialPhase phase;
    phase.board = object.value("board", phase.board);
    phase.pairs = object.value("pairs", phase.pairs);
    phase.actions = object.value("actions", phase.actions);
    for (const json& cell : object.value("deActive", json::array()))
        phase.deActive.push_back({cell.at(0), cell.at(1)});
    for (const json& message : object.value("messages", json::array())) {
        phase.messages.push_back({message.value("pairIndex", 0), message.value("actionIndex", 0),
                                  message.value("header", ""), message.value("msg", "")});
    }
    return phase;
}

}  // namespace

TutorialScript TutorialScript::Parse(std::string_view text) {
    try {
        const json root = json::parse(text);
        TutorialScript script{root.at("numberOfPhase"), root.at("hintInterval"), {}};
        for (int number = 1; number <= script.numberOfPhase; ++number) {
            const auto phase = root.find("phase" + std::to_string(number));
            if (phase != root.end()) script.phases.push_back(ReadPhase(*phase));
        }
        return script;
    } catch (const json::exception& error) {
        throw std::invalid_argument(std::string("The tutorial script is wrong: ") + error.what());
    }
}

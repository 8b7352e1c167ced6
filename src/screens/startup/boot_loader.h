#pragma once

#include <string>

#include "engine/scene/node.h"

namespace Kavrin {

/// A plainer loading screen, which no scene of the game uses: a growing bar and a pulsing icon for four
/// seconds, then the scene that it names.
class BootLoader : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    engine::Routine LoadIE();

    std::string _sceneGameplay = "Game";
    engine::Handle<engine::Node> _progressFill;
    engine::Handle<engine::Node> _icon;
};

}  // namespace Kavrin

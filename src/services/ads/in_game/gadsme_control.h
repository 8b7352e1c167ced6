#pragma once

#include <vector>

#include "engine/scene/node.h"

/// When enabled, shows one list of nodes if in-game ads are on and another if they are off.
class GadsmeControl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnEnable() override;

private:
    std::vector<engine::Handle<engine::Node>> _goGadsActive, _goGadsInActive;
};

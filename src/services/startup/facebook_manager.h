#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Sorbel {

/// Starts the social network's client, and stops game time while that client covers the game.
class FacebookManager : public engine::Component {
public:
    void Init(std::string_view appId);
};

}  // namespace Sorbel

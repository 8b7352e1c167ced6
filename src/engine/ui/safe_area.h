#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Stretches its node over the part of a full-screen parent that notches and round corners leave free.
class SafeArea : public Component {
    void OnCreate() override;
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/base/date_time.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

/// Shows the smoothed time from one frame to the next.
class FPSDisplay : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnUpdate() override;

    engine::Handle<engine::Label> _text;
    std::optional<engine::DateTime> _lastFrame;
    float _smoothedSeconds = 0;
};

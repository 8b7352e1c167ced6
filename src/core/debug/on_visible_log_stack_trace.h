#pragma once

#include "engine/scene/component.h"

/// Logs each time its node is switched on or off: a place for a breakpoint that shows who did it.
class OnVisibleLogStackTrace : public engine::Component {
    void OnEnable() override { Report("enabling"); }
    void OnDisable() override { Report("disabling"); }
    void Report(const char* change) const;
};

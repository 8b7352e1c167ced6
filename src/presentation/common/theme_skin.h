#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "presentation/common/engine_fwd.h"

/// Keeps the backdrop of a game screen, and the texts that stand directly on it, in the current theme.
class ThemeSkin : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    engine::Handle<engine::Image> _backdrop;
    /// Each keeps its own alpha.
    std::vector<engine::Handle<engine::Graphic>> _titles;
};

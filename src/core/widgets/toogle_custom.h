#pragma once

#include "engine/scene/component.h"

/// A switch whose bar widens when it is on. It follows a Toggle on its own node.
class ToogleCustom : public engine::Component {
public:
    engine::Handle<engine::Node> toggleImg;
    /// The bar's two widths.
    float offPosition = 0;
    float onPosition = 0;

    void SetupSlider(bool isOnSound) const;
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
};

#pragma once

#include "engine/scene/node.h"

namespace engine {
class Canvas;
}

// Components without behaviour, through which a layout points out one of its parts.

class CanvasScalerAspectRatioBase : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Canvas> _canvasScaler;
};

class UIMainMenu : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Node> _holderFooter;
};

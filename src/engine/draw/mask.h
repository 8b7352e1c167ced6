#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Clips its subtree, for drawing and for the pointer, to its node's rectangle or to that of `area`.
class Mask : public Component {
public:
    void SetArea(const Handle<Node>& area);
    Rect WorldArea() const;

    void Describe(Fields& fields) override;

private:
    Handle<Node> _area;
};

}  // namespace engine

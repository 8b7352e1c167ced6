#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades its subtree and decides whether it takes the pointer.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { SetVisibleValue(_alpha, alpha); }

    /// When not, the buttons inside still stop a press but do not answer.
    bool interactable = true;
    /// When not, presses pass through the whole subtree.
    bool blocksPointer = true;

    void Describe(Fields& fields) override;

private:
    float _alpha = 1;
};

}  // namespace engine

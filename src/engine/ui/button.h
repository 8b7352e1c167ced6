#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes its node's rectangle tappable. While pressed, its subtree is drawn smaller; that is only a look
/// and leaves the node's scale to whoever animates it.
class Button : public Component, public PointerHandler {
public:
    Signal<> OnClick;

    /// A button that is not interactable still stops presses, but does not answer.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { SetVisibleValue(_interactable, interactable); }
    /// Enabled and interactable, and no CanvasGroup above says otherwise.
    bool WouldAnswer() const;
    /// As a tap would.
    void Click();

    void SetPressedScale(float scale) { _pressedScale = scale; }
    /// The factors on its subtree's size and opacity just now.
    float ShownScale() const { return _pressed ? _pressedScale : 1; }
    float ShownAlpha() const { return _interactable ? 1 : _disabledAlpha; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    virtual void OnClicked() {}

private:
    bool _interactable = true;
    bool _pressed = false;
    float _pressedScale = 0.95f;
    float _disabledAlpha = 1;
};

}  // namespace engine

#pragma once

#include <functional>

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
    /// What the click's handlers ask of the game before they act, for whoever tells what a tap would do
    /// now; the click is sent either way, and the handlers still ask.
    void SetTakenWhen(std::function<bool()> taken) { _takenWhen = std::move(taken); }
    /// WouldAnswer, and the handlers would act on the click.
    bool WouldBeTaken() const { return WouldAnswer() && (!_takenWhen || _takenWhen()); }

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
    std::function<bool()> _takenWhen;
};

}  // namespace engine

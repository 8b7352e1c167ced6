#pragma once

#include "engine/ui/button.h"

namespace engine {

/// A button that flips between on and off, showing its node `whenOn` or `whenOff` if it has them.
class Toggle : public Button {
public:
    Signal<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override { SetOnWithoutNotify(_isOn); }
    void OnClicked() override { SetOn(!_isOn); }

private:
    bool _isOn = false;
    Handle<Node> _whenOn;
    Handle<Node> _whenOff;
};

}  // namespace engine

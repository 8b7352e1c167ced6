/*
 * Flips its state on a click and shows the matching node; OnValueChanged is raised only by SetOn,
 * and only when the state really changes.
 */
#include "engine/ui/toggle.h"

#include "engine/layout/binding.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
    if (_isOn == on) return;
    SetOnWithoutNotify(on);
    OnValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("isOn", _isOn)("whenOn", _whenOn)("whenOff", _whenOff);
}

}  // namespace engine

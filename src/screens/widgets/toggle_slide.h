#pragma once

#include <functional>

#include "engine/scene/node.h"

/// An on/off switch whose knob slides between two markers. It sits beside a Button.
class ToggleSlide : public engine::Component {
public:
    bool IsSet() const { return _isSet; }
    /// At once, and without calling HandleAction.
    void SetIsSet(bool isSet);

    void Describe(engine::Fields& fields) override;

    /// Called with the new state when the knob has arrived.
    std::function<void(bool)> HandleAction;

protected:
    void OnStart() override;

private:
    void Toggle();
    engine::Vec2 KnobPosition(bool isSet) const;

    engine::Handle<engine::Node> _onState;
    engine::Handle<engine::Node> _offState;
    /// The knob, with the children "on" and "off".
    engine::Handle<engine::Node> _handle;
    engine::Handle<engine::Node> _onPos;
    engine::Handle<engine::Node> _offPos;
    bool _isSet = false;
};

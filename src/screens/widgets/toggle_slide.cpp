/*
 * A tap blocks the button, flips the state and slides the knob across. When the slide ends,
 * SetIsSet settles the final look and frees the button, and only then does HandleAction hear the
 * new state.
 */
#include "screens/widgets/toggle_slide.h"

#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"

REGISTER_COMPONENT(ToggleSlide);

namespace {
constexpr float SLIDE_SECONDS = 0.1f;
}

void ToggleSlide::Describe(engine::Fields& fields) {
    fields("_onState", _onState)("_offState", _offState)("_handle", _handle);
    fields("_onPos", _onPos)("_offPos", _offPos)("_isSet", _isSet);
}

void ToggleSlide::OnStart() {
    GetNode().GetOrAdd<engine::Button>().OnClick.Connect(*this, [this] { Toggle(); });
}

void ToggleSlide::SetIsSet(bool isSet) {
    _isSet = isSet;
    _handle->SetLocalPosition(KnobPosition(isSet));
    GetNode().GetOrAdd<engine::Button>().SetInteractable(true);
    _onState->SetActive(isSet);
    _offState->SetActive(!isSet);
}

void ToggleSlide::Toggle() {
    GetNode().GetOrAdd<engine::Button>().SetInteractable(false);
    _isSet = !_isSet;
    // The state has already flipped, so its opposite is the side the knob comes from: when turning
    // on, it starts at _offPos and slides to _onPos.
    _handle->SetLocalPosition(KnobPosition(!_isSet));
    // The knob's two pictures are optional; a missing child is skipped.
    if (engine::Node* on = _handle->Find("on")) on->SetActive(_isSet);
    if (engine::Node* off = _handle->Find("off")) off->SetActive(!_isSet);
    engine::tween::LocalMove(*_handle, KnobPosition(_isSet), SLIDE_SECONDS).Link(*this).OnComplete([this] {
        SetIsSet(_isSet);
        if (HandleAction) HandleAction(_isSet);
    });
}

engine::Vec2 ToggleSlide::KnobPosition(bool isSet) const {
    return (isSet ? _onPos : _offPos)->LocalPosition();
}

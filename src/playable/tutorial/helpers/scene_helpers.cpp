/*
 * Registers the tutorial scene's small components and applies the normal placement of an interface
 * element when it starts.
 */
#include "playable/tutorial/helpers/scene_helpers.h"

#include "engine/layout/binding.h"

namespace PlayableAds::Tutorial {

REGISTER_COMPONENT(ColliderEventTutorialTrigger);
// The mini game registers a BorderView too, so each goes by a name of its own.
REGISTER_COMPONENT_AS(BorderView, TutorialBorderView);
REGISTER_COMPONENT(DynamicLayoutMode);

void DynamicLayoutMode::Describe(engine::Fields& fields) {
    fields("_posModeNormal", _posModeNormal)("_posModePlayAble", _posModePlayAble);
    fields("_showWithNormal", _showWithNormal)("_showWithPlayAble", _showWithPlayAble);
}

void DynamicLayoutMode::OnStart() {
    // Without this anchor the element stays where it is.
    if (_posModeNormal) GetNode().SetPosition(_posModeNormal->Position());
    GetNode().SetActive(_showWithNormal);
}

}  // namespace PlayableAds::Tutorial

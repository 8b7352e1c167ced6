/*
 * Puts each listed node at one of its two stored positions, picked by the ads flag at the moment
 * the component is enabled. GetPosition makes the same choice for the first entry without moving
 * it.
 */
#include "services/ads/in_game/gadsme_pos_control.h"

#include "engine/layout/binding.h"
#include "services/ads/in_game/gadsme_manager.h"

REGISTER_COMPONENT(GadsmePosControl);

void RectTransGadsme::Describe(engine::Fields& fields) {
    fields("_rectTransform", rectTransform)("_posGadsActive", posGadsActive)("_posGadsInActive",
                                                                             posGadsInActive);
}

void GadsmePosControl::Describe(engine::Fields& fields) {
    fields("_posRectTransGadsmes", _posRectTransGadsmes);
}

engine::Vec2 GadsmePosControl::GetPosition() const {
    if (_posRectTransGadsmes.empty()) return {0, 0};
    return _posRectTransGadsmes.front().GetPosition(GadsmeManager::AdsAreOn());
}

void GadsmePosControl::OnEnable() {
    for (const RectTransGadsme& entry : _posRectTransGadsmes) {
        // An entry without a node is passed over here, though GetPosition can still read it.
        if (entry.rectTransform)
            entry.rectTransform->SetAnchoredPosition(entry.GetPosition(GadsmeManager::AdsAreOn()));
    }
}

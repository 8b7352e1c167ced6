/*
 * Switches two lists of nodes by one flag, read afresh whenever the component is enabled; a flag
 * that changes while it stays enabled moves nothing until then.
 */
#include "services/ads/in_game/gadsme_control.h"

#include "engine/layout/binding.h"
#include "services/ads/in_game/gadsme_manager.h"

REGISTER_COMPONENT(GadsmeControl);

void GadsmeControl::Describe(engine::Fields& fields) {
    fields("_goGadsActive", _goGadsActive)("_goGadsInActive", _goGadsInActive);
}

void GadsmeControl::OnEnable() {
    for (const auto& node : _goGadsActive) {
        if (node) node->SetActive(GadsmeManager::AdsAreOn());
    }
    for (const auto& node : _goGadsInActive) {
        if (node) node->SetActive(!GadsmeManager::AdsAreOn());
    }
}

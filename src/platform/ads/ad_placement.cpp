/*
 * Asks the in-game ad client to fill the node on enabling and empties the node on disabling, so
 * every new enabling asks again.
 */
#include "platform/ads/ad_placement.h"

#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "platform/ads/in_game_ads.h"

namespace platform {

REGISTER_COMPONENT(AdPlacement);

void AdPlacement::Describe(engine::Fields& fields) {
    fields("placementId", placementId)("interactable", interactable);
}

void AdPlacement::OnEnable() {
    // Without a registered client the surface simply stays empty.
    if (auto* client = engine::FindService<InGameAds>()) client->Fill(*this);
}

void AdPlacement::OnDisable() {
    // Every child goes, whoever added it, so keep nothing lasting under this node.
    for (engine::Node* ad : GetNode().Children()) ad->Destroy();
}

}  // namespace platform

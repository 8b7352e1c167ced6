/*
 * Links a level node's picture to an in-game ad handler. The handler's show and hide callbacks
 * switch the picture, while Update and Arm decide from the player's progress whether the ad's
 * cycle may run. The settings dialog makes the ad unclickable while it is open.
 */
#include "progression/journey/map/level_ad_slot.h"

#include "engine/base/format.h"
#include "engine/layout/binding.h"
#include "platform/ads/ad_placement.h"
#include "screens/settings/dialog_setting.h"
#include "services/ads/in_game/ads_object_visibility_handler.h"
#include "services/ads/in_game/gadsme_manager.h"

REGISTER_COMPONENT(LevelAdSlot);

void LevelAdSlot::Describe(engine::Fields& fields) {
    fields("_gadsmeHandler", _gadsmeHandler)("imgLevel", _imgLevel);
}

void LevelAdSlot::OnCreate() {
    _gadsmeHandler->OnShowImage = [this] { SetVisibleImgLevel(true); };
    _gadsmeHandler->OnHideImage = [this] { SetVisibleImgLevel(false); };
    DialogSetting::OnShow().Connect(*this, [this] { SetGadsmeUnclickable(); });
    DialogSetting::OnHide().Connect(*this, [this] { SetGadsmeClickable(); });
}

// Wraps the node's present name, so a slot called "Slot" becomes "Journey Slot 4"; a second call
// on the same node would wrap that name again.
void LevelAdSlot::SetName(std::string_view strip, int level) {
    engine::Node& slot = _gadsmeHandler->GetNode();
    slot.SetName(engine::Format("{0} {1} {2}", strip, slot.Name(), level));
}

void LevelAdSlot::Update(int picturesAhead) {
    const bool adsAreOn = GadsmeManager::AdsAreOn();
    if (adsAreOn && picturesAhead == 0) {
        SetGadsmeToBeUpdated(true);
        return;
    }
    // Reached for pictures ahead (above 0) and behind (below 0), and for all of them when ads are
    // off. The curtain goes only to those ahead.
    SetGadsmeToBeUpdated(false);
    SetVisibleCurtain(adsAreOn && picturesAhead > 0);
    SetHideGadsme();
}

void LevelAdSlot::Arm() {
    if (GadsmeManager::AdsAreOn()) SetGadsmeToBeUpdated(true);
}

void LevelAdSlot::SetGadsmeToBeUpdated(bool update) {
    _gadsmeHandler->SetIsVisible(update);
}

void LevelAdSlot::SetVisibleCurtain(bool visible) {
    _gadsmeHandler->SetVisibleCurtain(visible);
}

void LevelAdSlot::SetVisibleGadsme(bool visible) {
    _gadsmeHandler->SetVisibleGadsme(visible && GadsmeManager::AdsAreOn());
}

void LevelAdSlot::SetGadsmeInteractable(bool interactable) {
    // Without a placement the call has no effect and the wish is not remembered.
    if (auto* placement = _gadsmeHandler->GadsmePlacement()) placement->interactable = interactable;
}

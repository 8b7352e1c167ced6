#pragma once

#include <string_view>

#include "engine/draw/image.h"

class AdsObjectVisibilityHandler;

/// The in-game ad that may take the place of a level node's picture.
class LevelAdSlot : public engine::Component {
public:
    /// Names the slot's node after the strip ("Journey", "Event") and the level, from 1.
    void SetName(std::string_view strip, int level);
    /// Only the picture over the level to play shows an ad, and those that lie ahead are curtained.
    void Update(int picturesAhead);
    /// Starts the ad's cycle when the node is next on screen, if in-game ads are on.
    void Arm();

    void SetGadsmeToBeUpdated(bool update);
    void SetVisibleCurtain(bool visible);
    /// The ad stays hidden while in-game ads are off.
    void SetVisibleGadsme(bool visible);
    void SetHideGadsme() { SetVisibleGadsme(false); }
    void SetGadsmeInteractable(bool interactable);
    void SetGadsmeClickable() { SetGadsmeInteractable(true); }
    void SetGadsmeUnclickable() { SetGadsmeInteractable(false); }
    void SetVisibleImgLevel(bool visible) { _imgLevel->SetEnabled(visible); }

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Handle<AdsObjectVisibilityHandler> _gadsmeHandler;
    engine::Handle<engine::Image> _imgLevel;
};

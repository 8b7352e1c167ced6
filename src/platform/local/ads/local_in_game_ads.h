#pragma once

#include "engine/base/object.h"
#include "engine/routine/routine.h"
#include "platform/ads/in_game_ads.h"

namespace platform {

/// While test ads are on offer: a plain poster on every placement, counted once it has been in view for 1 s.
class LocalInGameAds final : public InGameAds, public engine::Object {
public:
    void SetCamera(engine::Camera* camera) override;
    void Start() override;
    void Fill(AdPlacement& placement) override;

private:
    bool IsInView(const AdPlacement& placement) const;
    engine::Routine CountImpressionIE(const AdPlacement* placement);

    engine::Handle<engine::Camera> _camera;
    bool _started = false;
};

}  // namespace platform

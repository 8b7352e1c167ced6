#pragma once

#include "engine/scene/component.h"
#include "presentation/common/engine_fwd.h"

/// Asks for the banner and the audio ad while a game screen shows, and keeps their places.
class HudAds : public engine::Component {
public:
    void ShowAudioAds();
    void CheckBannerAreaVisibility();

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnShowBannerWhenLoaded();
    static void CheckShowBanner();

    engine::Handle<engine::Node> _bannerArea;
    engine::Handle<engine::Node> _audioAdsPosition;
};

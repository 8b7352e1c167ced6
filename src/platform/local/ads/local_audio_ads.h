#pragma once

#include "engine/scene/node.h"
#include "platform/ads/audio_ads.h"

namespace platform {

/// While test ads are on offer: a silent icon that stays for as long as an audio ad would play.
class LocalAudioAds final : public AudioAds, public engine::Object {
public:
    void Initialise(std::string_view appKey,
                    std::function<void(const std::optional<AdError>&)> finished) override;
    void CreateIcon(std::string_view placementId, int size) override;
    bool IsAdAvailable() const override;
    void ShowIcon(engine::Node& anchor) override;
    void RemoveAd() override { Close(AudioCloseReason::RemovedByApp); }
    void NotifyPause(bool isPaused) override;

private:
    void OnShown();
    void Close(AudioCloseReason reason);

    std::string _placementId;
    int _size = 0;
    int _impressions = 0;
    engine::Handle<engine::Node> _icon;
};

}  // namespace platform

#pragma once

#include <string>

#include "core/singletons/component_singletons.h"

namespace platform {
enum class AudioCloseReason;
}

/// Audio ads: an icon on the game screen that plays an ad while the game goes on. The remote value
/// "AudioAdSettings" switches them on and paces them.
class OdeeoAds : public SingletonMonoPersistent<OdeeoAds> {
public:
    /// Shows the icon at `anchor` when the client is ready and the pacing allows it.
    void ShowAd(engine::Node& anchor);
    void HideAd() const;

    static std::string GetAppKey();
    static std::string GetIconPlacementID();
    bool IsDayPacingValid() const;

    void Describe(engine::Fields& fields) override;

    bool IsInitialized = false;
    /// Set by the HUD at its first start, which shows no audio ad.
    bool IsFirstTrigger = false;

protected:
    void OnCreate() override;
    void OnPause(bool isPaused) override;

private:
    void Init();
    engine::Routine StartClientIE(int startDay, int pacing);
    void OnClientStarted();
    void AdOnClose(platform::AudioCloseReason reason);

    int _size = 50;
    /// The earliest local Unix time of the next show.
    double _lastAudioAdsTime = 0;
    /// Seconds after a closed ad; negative for no pacing.
    float _timePacingSoundAds = 120;
    int _startDayPacing = 1;
};

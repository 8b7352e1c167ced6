#pragma once

#include "engine/scene/component.h"

/// When the player returns from another app: checks the banner against the network and may show an
/// interstitial behind a short loading screen.
class SplashAdCallback : public engine::Component {
public:
    /// Resumes do nothing until the main scene has armed the feature.
    static bool IsEnable();
    static void SetEnable(bool enable);

    void DidEnterBackground() { ShowSplashAd(); }

protected:
    void OnCreate() override;
    void OnPause(bool isPaused) override;

private:
    void CheckBanner(bool connected);
    void ShowSplashAd();
    engine::Routine ShowBehindLoadingScreenIE();

    bool _isCheckedRequestBanner = false;
    bool _isCheckedDestroyBanner = false;
    /// No return-to-app interstitial before this local Unix time.
    double _delayTime = 0;
    engine::RoutineHandle _showing;
};

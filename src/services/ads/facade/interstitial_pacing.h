#pragma once

namespace Sorbel {

/// When the next interstitial may show, by the local wall clock.
class InterstitialPacing {
public:
    /// Replaces whatever wait was running.
    void SetFirstDelay(float seconds);
    /// Keeps a longer wait that is already running.
    void HoldFor(float seconds);

    bool CheckInterstitialTime() const;
    bool IsPassTimeFirstDelay() const;

private:
    /// Both in local Unix seconds, and passed only once the clock is beyond them.
    double _lastInterstitialTime = 0;
    double _interstitialFirstDelayTime = 0;
};

}  // namespace Sorbel

#pragma once

#include <optional>
#include <string>

#include "engine/routine/routine.h"
#include "platform/ads/ad_mediation.h"

/// The events of all extra units of one format.
struct ZozAdEvents {
    engine::Signal<const platform::AdInfo&> OnAdDisplayed, OnAdClosed, OnAdClicked;
    engine::Signal<const platform::AdError&> OnAdDisplayFailed;
};

/// One extra ad unit, which keeps itself loaded.
class ZozAdUnit : public engine::Object {
public:
    using EndCallback = std::function<void(bool)>;

    /// Loads nothing yet. `maxRetry` caps the back-off at 2^maxRetry seconds.
    void InitializeAd(std::string id, int maxRetry, engine::Action needsToUpdateBestAd);

    const std::string& MyAdUnitID() const { return _adUnitID; }
    /// Of the loaded ad.
    const std::optional<platform::AdInfo>& adInfo() const { return _adInfo; }
    bool IsAdReady() const { return ad && ad->IsReady(); }

    /// Leaves a pending delayed reload to its time.
    void TryLoadAd();
    /// Only an interstitial unit can be forced to load ahead of that time.
    virtual void ForceLoadAd() {}
    void LoadAd();
    virtual void ShowAd(EndCallback callback);
    void ResetAll();

protected:
    ZozAdUnit(platform::AdFormat format, const ZozAdEvents& events) : _format(format), _events(events) {}

    /// Runs before the close is passed on.
    virtual void OnClosed() = 0;
    void End(bool result);
    /// Replaces the ad that has been used up.
    void Reload();

    platform::FullScreenAd* ad = nullptr;
    engine::RoutineHandle loadAdCoroutine;

private:
    std::string_view Label() const;
    void OnLoadFailed();
    engine::Routine LoadLaterIE(float seconds);

    platform::AdFormat _format;
    const ZozAdEvents& _events;
    std::string _adUnitID;
    std::optional<platform::AdInfo> _adInfo;
    bool _isLoading = false;
    int _retyAttempt = 0;
    int _maxRetry = 0;
    engine::Action _needsToUpdateBestAd;
    EndCallback _endCallback;
};

/// Its show ends with true when the ad closes.
class ZozInterstitialAdUnit final : public ZozAdUnit {
public:
    explicit ZozInterstitialAdUnit(const ZozAdEvents& events)
        : ZozAdUnit(platform::AdFormat::Interstitial, events) {}

    void ForceLoadAd() override;

private:
    void OnClosed() override;
};

/// Its show ends with whether the reward came, at the latest 2 s after the close.
class ZozRewardedAdUnit final : public ZozAdUnit {
public:
    explicit ZozRewardedAdUnit(const ZozAdEvents& events) : ZozAdUnit(platform::AdFormat::Rewarded, events) {}

    void ShowAd(EndCallback callback) override;

private:
    void OnClosed() override;
    engine::Routine WaitForRewardIE();

    bool _haveRewarded = false;
};

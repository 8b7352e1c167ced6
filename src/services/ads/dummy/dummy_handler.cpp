/*
 * Fakes an ad network with panels on the system layer. DummyHandler answers requests at once
 * through the events of AdsManager and opens a panel for a show. The result does not come back
 * through the handler: the button pressed on the panel hides it and calls the matching Execute
 * operation of AdsManager. Without a panel, banners do nothing and shows answer false.
 */
#include "services/ads/dummy/dummy_handler.h"

#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "engine/layout/prefab.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "services/ads/ads_log.h"

namespace Sorbel {

// The test adapter's panels. Their buttons decide how a show ends.
class DummyController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields("banner", banner)("interstitial", interstitial)("rewarded", rewarded);
        fields("_btnCloseInterstitial", _btnCloseInterstitial);
        fields("_btnCloseRewarded", _btnCloseRewarded)("_btnGetReward", _btnGetReward);
    }

    void Init(const AdsData& settings) {
        // Anchors and pivot share one point, so the banner sits centred and flush with its edge:
        // (0.5, 1) for the top, (0.5, 0) for any other position.
        const engine::Vec2 edge(0.5f, settings.dummyContainer.bannerPosition == BannerPosition::Top ? 1 : 0);
        banner->SetAnchors(edge, edge);
        banner->SetPivot(edge);
        // Closing an interstitial counts as shown, hence true. The rewarded panel has two ways
        // out: closing gives false, the reward button true.
        Wire(*_btnCloseInterstitial, interstitial, &AdsManager::ExecuteInterstitialCallback, true);
        Wire(*_btnCloseRewarded, rewarded, &AdsManager::ExecuteRewardVideoCallback, false);
        Wire(*_btnGetReward, rewarded, &AdsManager::ExecuteRewardVideoCallback, true);
    }

    engine::Handle<engine::Node> banner, interstitial, rewarded;

private:
    void Wire(engine::Button& button, const engine::Handle<engine::Node>& panel, void (*report)(bool),
              bool result) {
        button.OnClick.Connect(*this, [panel, report, result] {
            // The panel goes first, so it is already hidden when the report is made.
            panel->SetActive(false);
            report(result);
        });
    }

    engine::Handle<engine::Button> _btnCloseInterstitial, _btnCloseRewarded, _btnGetReward;
};

REGISTER_COMPONENT(DummyController);

DummyHandler::DummyHandler(const engine::Prefab& canvas, const AdsData& settings)
    : AdvertisingHandler(AdvertisingModules::Dummy) {
    // An empty prefab or a failed instantiation leaves the handle null, which every later use
    // checks.
    if (canvas) _controller = canvas.Instantiate<DummyController>(&engine::Runtime::Current().SystemLayer());
    if (_controller) {
        _controller->Init(settings);
    } else {
        engine::LogError("[AdsManager]: Dummy controller can't be null!");
    }
}

void DummyHandler::Init(std::shared_ptr<const AdsData> settings) {
    adsSettings = std::move(settings);
    // Set before the event below, so that a listener asking IsInitialized gets true.
    isInitialized = true;
    LogVerbose("[AdsManager]: Module {0} has initialized!", ModuleType());
    AdsManager::Ins().OnAdsModuleInitializedEvent(ModuleType());
}

void DummyHandler::ShowBanner() {
    if (_controller) _controller->banner->SetActive(true);
}

void DummyHandler::HideBanner() {
    if (_controller) _controller->banner->SetActive(false);
}

void DummyHandler::RequestInterstitial() {
    // Nothing here clears the flag, so one request is enough for later shows.
    _isInterstitialLoaded = true;
    AdsManager::Ins().OnInterstitialLoadedEvent();
}

// The callback is used only when there is no panel. Otherwise the close button reports, and
// calling it here as well would answer twice.
void DummyHandler::ShowInterstitial(const InterstitialCallback& callback) {
    if (!_controller) {
        callback(false);
        return;
    }
    _controller->interstitial->SetActive(true);
    AdsManager::Ins().OnInterstitialDisplayedEvent();
}

void DummyHandler::RequestRewardedVideo() {
    AdsManager::Ins().OnRewardedAdLoadedEvent();
}

void DummyHandler::ShowRewardedVideo(const RewardedVideoCallback& callback) {
    if (!_controller) {
        callback(false);
        return;
    }
    _controller->rewarded->SetActive(true);
    AdsManager::Ins().OnRewardedAdDisplayedEvent();
}

}  // namespace Sorbel

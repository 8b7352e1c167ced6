/*
 * Loads, shows and hides the mediation client's banner. Request sets _isBannerLoaded before the
 * load is answered, so the flag also keeps a second request out while the first is running; a
 * failed load clears it and tries again after a pause. Client events are moved to the main thread
 * before they touch the flags, the failure count or the façade. Show on a banner not yet requested
 * only requests it, and it takes a later Show to display it.
 */
#include "services/ads/mediation/mediated_banner.h"

#include "core/log/game_log.h"
#include "core/tween/tween.h"
#include "engine/base/globals.h"
#include "services/ads/ads_log.h"
#include "services/ads/mediation/header_bidder.h"

namespace Sorbel {
namespace {

using platform::BannerSize;

constexpr int MAX_RETRIES = 3;
constexpr float RETRY_SECONDS = 4;

BannerSize SizeOf(BannerPlacementType type) {
    switch (type) {
        case BannerPlacementType::Large: return BannerSize::Large;
        case BannerPlacementType::Rectangle: return BannerSize::MediumRectangle;
        case BannerPlacementType::Smart: return BannerSize::Smart;
        default: return BannerSize::Standard;
    }
}

}  // namespace

void MediatedBanner::Create(const IronSourceContainer& settings) {
    _ad = &engine::Service<platform::AdMediation>().Banner();
    _size = SizeOf(settings.bannerType);
    _edge = settings.bannerPosition == BannerPosition::Top ? platform::BannerEdge::Top
                                                           : platform::BannerEdge::Bottom;

    const auto onEvent = [this](engine::Signal<>& event, std::string_view name,
                                const engine::Action& step = {}) {
        // Name and step are copied, as onEvent has returned by the time an event comes. The name
        // is only a view, so its text must outlive the connection, as the literals below do.
        event.Connect(*this, [name, step] {
            AdsManager::Ins().CallEventInMainThread([name, step] {
                LogVerbose("[AdsManager]: {0} event received", name);
                if (step) step();
            });
        });
    };
    onEvent(_ad->loaded, "BannerAdLoadedEvent", [this] {
        AdsManager::Ins().OnBannerAdLoadedEvent();
        _numLoadFailedBanner = 0;
    });
    onEvent(_ad->clicked, "BannerAdClickedEvent", [] { AdsManager::Ins().OnBannerAdClickedEvent(); });
    onEvent(_ad->screenPresented, "BannerAdScreenPresentedEvent");
    onEvent(_ad->screenDismissed, "BannerAdScreenDismissedEvent");
    onEvent(_ad->leftApplication, "BannerAdLeftApplicationEvent");
    _ad->loadFailed.Connect(*this, [this](const platform::AdError& error) {
        AdsManager::Ins().CallEventInMainThread([this, error] { OnLoadFailed(error); });
    });
    // Comes last, so that the first load's events find their handlers connected.
    Request();
}

void MediatedBanner::OnLoadFailed(const platform::AdError& error) {
    // Has to be cleared before the retry, because Request returns early while it is set.
    _isBannerLoaded = false;
    LogVerbose("[AdsManager]: BannerAdLoadFailedEvent event received with message: {0}", error.message);
    AdsManager::Ins().OnBannerAdLoadFailedEvent();
    // Failures one to three in a row each bring a new request after 4 seconds; the fourth brings
    // none. A completed load or Destroy sets the count back to 0.
    if (++_numLoadFailedBanner <= MAX_RETRIES)
        Tween::DelayedCall(*this, RETRY_SECONDS, &AdsManager::RequestBanner, true);
}

void MediatedBanner::Request() {
    if (!_ad || _isBannerLoaded) return;
    GameLog::LogI("[AdsManager] RequestBanner");
    _isBannerLoaded = true;
    Load();
    // Keeps a banner that nobody has asked to see hidden. If a visible banner fails to load,
    // _isShowingBanner stays true, so the retry does not hide it.
    if (!_isShowingBanner) Hide();
}

void MediatedBanner::Load() {
    const platform::BannerDimensions dimensions = platform::DimensionsOf(_size);
    GameLog::LogI(engine::Format("GetBannerSize {0}", dimensions.description));
    GameLog::LogI(engine::Format("GetBannerSize {0} - {1}", dimensions.width, dimensions.height));
    // Pointer, size and edge are captured by value, since the load may run later and on another
    // thread.
    _bidder.LoadBanner([ad = _ad, size = _size, edge = _edge] { ad->Load(size, edge); });
}

// Goes straight to Load, because Request would turn away a banner that is already loaded.
void MediatedBanner::Rebid() {
    if (_ad && HeaderBidder::BidsOnBanners()) Load();
}

void MediatedBanner::Show() {
    if (!_isBannerLoaded) {
        Request();
    } else if (!_isShowingBanner) {
        _isShowingBanner = true;
        GameLog::LogI("[AdsManager] ShowBanner isBannerLoaded = True, isShowingBanner = True");
        // The pointer cannot be null here: _isBannerLoaded is set only after Request has checked
        // it.
        _ad->Display();
    }
}

void MediatedBanner::Hide() {
    _isShowingBanner = false;
    if (_ad) _ad->Hide();
}

void MediatedBanner::Destroy() {
    // The pointer is kept, so a later Request can load the banner again, with a full set of
    // retries.
    if (_ad) _ad->Destroy();
    _isBannerLoaded = false;
    _isShowingBanner = false;
    _numLoadFailedBanner = 0;
}

}  // namespace Sorbel

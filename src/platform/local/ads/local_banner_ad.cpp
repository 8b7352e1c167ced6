/*
 * Keeps the banner strip in step with two facts: whether an ad is loaded and whether the banner is
 * hidden. Load, Display, Hide and Destroy change these and then call Refresh, which alone creates
 * and destroys the strip. While the strip is up, a routine on its button reports impressions and a
 * tap goes to OnClicked.
 */
#include "platform/local/ads/local_banner_ad.h"

#include "engine/base/globals.h"
#include "engine/layout/prefab.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "platform/address_opener.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr const char* UNIT_ID = "banner";
constexpr float PIXELS_PER_POINT = 3;
constexpr float REFRESH_SECONDS = 30;
// The setting that says where the test ad takes the player, as a real one takes them to its advertiser.
constexpr const char* ADVERTISER_PAGE = "banner_advertiser_address";

}  // namespace

void LocalBannerAd::Load(BannerSize size, BannerEdge edge) {
    _exchange.Load(AdFormat::Banner, UNIT_ID,
                   [=, this](const std::optional<AdInfo>& ad, const AdError& error) {
                       if (!ad) {
                           // A failed load leaves _ad as it was, so a strip that is already up
                           // stays up with its earlier ad.
                           _exchange.Raise([this, error] { loadFailed(error); });
                           return;
                       }
                       _ad = ad;
                       _size = size;
                       _edge = edge;
                       // _hidden starts out false, so the first successful load shows the strip
                       // without a call to Display.
                       Refresh();
                       _exchange.Raise([this] { loaded(); });
                   });
}

void LocalBannerAd::Display() {
    _hidden = false;
    Refresh();
}

void LocalBannerAd::Hide() {
    _hidden = true;
    Refresh();
}

void LocalBannerAd::Destroy() {
    AdExchange::Trace("destroyed", AdFormat::Banner, UNIT_ID);
    _ad.reset();
    Refresh();
}

void LocalBannerAd::Refresh() {
    const bool wanted = _ad && !_hidden;
    // Nothing to do when the strip is already as wanted. A load while it is up therefore leaves it
    // in place, and the new size and edge are used when a strip is next built.
    if (wanted == static_cast<bool>(_strip)) return;
    AdExchange::Trace(wanted ? "displayed" : "hidden", AdFormat::Banner, UNIT_ID);
    if (!wanted) {
        _strip->SetActive(false);
        std::exchange(_strip, nullptr)->Destroy();
        return;
    }

    auto* button = engine::Prefab::Load("hd/services/banner")
                       .Instantiate<engine::Button>(&engine::Runtime::Current().SystemLayer());
    // _strip stays empty here, so the next Refresh that wants a strip tries again.
    if (!button) return;
    _strip = button->GetNode();
    const BannerDimensions points = DimensionsOf(_size);
    // One point serves as both anchors and pivot, (0.5, 1) for the top and (0.5, 0) for the
    // bottom, which centres the strip flush against its edge.
    const engine::Vec2 edge(0.5f, _edge == BannerEdge::Top ? 1 : 0);
    _strip->SetAnchors(edge, edge);
    _strip->SetPivot(edge);
    _strip->SetSize(engine::Vec2(points.width, points.height) * PIXELS_PER_POINT);
    button->OnClick.Connect(*this, [this] { OnClicked(); });
    button->StartRoutine(CountImpressionsIE());
}

void LocalBannerAd::OnClicked() {
    AdExchange::Trace("clicked", AdFormat::Banner, UNIT_ID);
    _exchange.Raise([this] { clicked(); });
    const std::string page = engine::Service<Settings>().GetString(ADVERTISER_PAGE);
    auto* opener = engine::FindService<AddressOpener>();
    // clicked has been raised by now in any case; leftApplication follows only when a page is set
    // and the opener reports success.
    if (page.empty() || !opener || !opener->Open(page)) return;
    _exchange.Raise([this] { leftApplication(); });
}

engine::Routine LocalBannerAd::CountImpressionsIE() {
    // Load calls Refresh before it raises loaded, so without this wait the first impression could
    // be reported ahead of that event.
    co_await engine::NextFrame();
    while (_ad) {
        _exchange.ReportImpression(AdFormat::Banner, *_ad);
        co_await engine::WaitUnscaledSeconds(REFRESH_SECONDS);
    }
}

}  // namespace platform

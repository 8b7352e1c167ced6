/*
 * Stands in for an audio ad with an icon of fixed lifetime. CreateIcon sets the placement without
 * which no ad is available, ShowIcon puts the icon up and schedules both the impression and the
 * end, and Close takes it down, whether the time ran out or the game removed the ad. The handle
 * _icon doubles as the state: while it is set, an ad is playing.
 */
#include "platform/local/ads/local_audio_ads.h"

#include "engine/base/globals.h"
#include "engine/base/trace.h"
#include "engine/layout/prefab.h"
#include "engine/ui/button.h"
#include "platform/local/ads/ad_supply.h"
#include "platform/local/answer_later.h"

namespace platform {
namespace {

constexpr float PIXELS_PER_POINT = 3;
constexpr float AD_SECONDS = 15;
constexpr double REVENUE = 0.002;

}  // namespace

void LocalAudioAds::Initialise(std::string_view appKey,
                               std::function<void(const std::optional<AdError>&)> finished) {
    std::optional<AdError> error;
    if (appKey.empty()) error = AdError{1, "The application key is empty"};
    AnswerLater(*this, [finished, error] { finished(error); });
}

void LocalAudioAds::CreateIcon(std::string_view placementId, int size) {
    _placementId = placementId;
    _size = size;
    AnswerLater(*this, [this] { availabilityChanged(IsAdAvailable()); });
}

bool LocalAudioAds::IsAdAvailable() const {
    // An icon that is already up makes the ad unavailable, so a second ShowIcon in that time ends
    // in showFailed and leaves the first icon alone.
    return engine::Global<AdSupply>().mode == AdSupply::Mode::All && !_placementId.empty() && !_icon;
}

void LocalAudioAds::ShowIcon(engine::Node& anchor) {
    auto* button = IsAdAvailable()
                       ? engine::Prefab::Load("hd/services/audio_icon").Instantiate<engine::Button>(&anchor)
                       : nullptr;
    if (!button) {
        AnswerLater(*this, [this] { showFailed("NoAd", "There is no ad to show"); });
        return;
    }
    _icon = button->GetNode();
    // The size arrives in points: 50 becomes a square of 150 pixels.
    _icon->SetSize(engine::Vec2(static_cast<float>(_size) * PIXELS_PER_POINT));
    button->OnClick.Connect(*this, [this] { clicked(); });
    AnswerLater(*_icon, [this] { OnShown(); });
    AnswerLater(
        *_icon, [this] { Close(AudioCloseReason::Completed); }, AD_SECONDS);
}

void LocalAudioAds::OnShown() {
    engine::AddTrace("ad", "displayed", {{"format", std::string("audio")}, {"unit", _placementId}});
    shown();
    // The counter is raised before use, so impressions are numbered from "1".
    impression({"local", "Icon", _placementId, "", REVENUE, std::to_string(++_impressions), ""});
}

void LocalAudioAds::Close(AudioCloseReason reason) {
    if (!_icon) return;
    // The handle is emptied before the node is destroyed. A second Close then returns at its first
    // line, and the old icon no longer stands in the way of IsAdAvailable when closed is raised.
    std::exchange(_icon, nullptr)->Destroy();
    engine::AddTrace("ad", "closed", {{"format", std::string("audio")}, {"unit", _placementId}});
    AnswerLater(*this, [this, reason] { closed(reason); });
}

void LocalAudioAds::NotifyPause(bool isPaused) {
    if (_icon) (isPaused ? paused : resumed)("Application");
}

}  // namespace platform

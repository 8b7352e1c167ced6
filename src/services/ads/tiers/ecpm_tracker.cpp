/*
 * Keeps a sliding window of recent earnings for interstitials and another for rewarded videos, and
 * turns their averages into one segment for the mediation client. Once Firebase is initialised,
 * FetchData reads window sizes and tiers. Each paid impression then enters its window, the new
 * average is stored in the preferences, and UpdateSegmentInfo sends the segment. Impressions are
 * counted only after the mediation client has reported that it is initialised. The windows live in
 * memory and start empty on each run.
 */
#include "services/ads/tiers/ecpm_tracker.h"

#include <limits>
#include <numeric>

#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "platform/ads/ad_mediation.h"
#include "platform/preferences.h"
#include "platform/remote_config_client.h"
#include "services/ads/remote_document.h"
#include "services/startup/firebase_manager.h"

REGISTER_COMPONENT_AS(ecpmTracker, EcpmTracker);

void ecpmTracker::OnCreate() {
    SingletonMonoPersistent::OnCreate();
    // A duplicate component stops here and connects to no signal, so an impression isn't handled
    // by two trackers.
    if (Instance() != this) return;
    auto& mediation = engine::Service<platform::AdMediation>();
    mediation.initialised.Connect(*this, [this] { _initSuccess = true; });
    mediation.segmentReceived.Connect(*this,
                                      [this](const std::string& segment) { _currentSegment = segment; });
    Sorbel::FirebaseManager::WhenInitialised(*this, [this] {
        // The tiers are read before InitData raises its signal, so listeners find the settings in
        // place.
        FetchData();
        InitData();
    });
}

void ecpmTracker::FetchData() {
    const auto& remote = engine::Service<platform::RemoteConfigClient>();
    _defaultSegment = remote.GetString(CUSTOM_SEGMENT);
    const std::string text = remote.GetString(ECPM_TRACKER);
    engine::LogInfo("ecpmTracker - config value:" + text);
    // With no document the windows keep their current settings; on a first read that means both
    // are disabled.
    if (text.empty()) return;
    try {
        const nlohmann::json document = RemoteDocument::Parse(text);
        if (document.contains("inter")) _inter.Read(document["inter"]);
        if (document.contains("rv")) _rv.Read(document["rv"]);
    } catch (const std::exception& failure) {
        // A failure may come after one window has been read, so both are switched off rather than
        // left half configured. UpdateSegmentInfo then falls back on the default segment.
        _inter.enable = _rv.enable = false;
        engine::LogInfo(std::string("Json ecpmTracker failed ") + failure.what());
    }
}

void ecpmTracker::Window::Read(const nlohmann::json& settings) {
    if (settings.contains("enable") && settings["enable"].is_boolean()) enable = settings["enable"];
    // A size that is missing, zero or negative keeps the current one, which starts at 3.
    if (const int size = RemoteDocument::Integer(settings, "avg_imps"); size > 0) numImps = size;
    // Tiers are replaced as a whole. A document without "tiers" leaves the window with none, and
    // it then adds nothing to the segment.
    tiers.clear();
    if (!settings.contains("tiers")) return;
    // A value that isn't an array throws here, as does a tier without a name below; FetchData
    // catches both. A name may be text or a number, so 3 becomes "3". A "to" that is missing or
    // not positive leaves the tier open at the top.
    for (const nlohmann::json& tier : settings["tiers"].get_ref<const nlohmann::json::array_t&>()) {
        const nlohmann::json& name = tier.at("name");
        const float to = tier.value("to", 0.f);
        tiers.push_back({name.is_number() ? name.dump() : name.get<std::string>(), tier.value("from", 0.f),
                         to > 0 ? to : std::numeric_limits<float>::max()});
    }
}

void ecpmTracker::LogConfig() {
    if (std::exchange(_configLogged, true)) return;
    engine::LogInfo("ecpmTracker - config value:" +
                    engine::Service<platform::RemoteConfigClient>().GetString(ECPM_TRACKER));
}

void ecpmTracker::OnImpression(std::string_view adFormat, float revenue) {
    // An unknown format stays NUM: it enters neither window, but the updated signal is still
    // raised.
    AdsType type = AdsType::NUM;
    if (adFormat == "interstitial") type = AdsType::Interstitial;
    if (adFormat == "rewarded_video") type = AdsType::RewardedVideo;
    OnImpression(type, revenue);
}

void ecpmTracker::OnImpression(AdsType type, float revenue) {
    const bool isInterstitial = type == AdsType::Interstitial;
    if (revenue > 0 && _initSuccess && (isInterstitial || type == AdsType::RewardedVideo)) {
        Window& window = isInterstitial ? _inter : _rv;
        // Revenue for one impression becomes revenue per thousand: 0.012 is stored as 12. With a
        // size of 3, the values 10, 20, 30 followed by 40 drop the 10 and average 30.
        window.lastImps.push_back(revenue * 1000);
        if (window.lastImps.size() > window.numImps) window.lastImps.pop_front();
        engine::Service<platform::Preferences>().SetFloat(isInterstitial ? KEY_ECPM_INT : KEY_ECPM_RV,
                                                          GetAverage(window.lastImps));
        UpdateSegmentInfo(type);
    }
    ecpmSegmentUpdatedCallback(type);
}

void ecpmTracker::UpdateSegmentInfo(AdsType type) {
    // Both formats go into one string, whichever of them changed: tier "2" for interstitials and
    // "5" for rewarded videos give "Int2Rv5". If neither has a tier the remote default is used,
    // and if that is empty too the client keeps the segment it has.
    std::string segment = _inter.Segment("Int") + _rv.Segment("Rv");
    if (segment.empty()) segment = _defaultSegment;
    if (segment.empty()) return;
    engine::Service<platform::AdMediation>().SetSegment(segment);
    engine::LogInfo("ecpmTracker - set segment: " + segment);
    ecpmSegmentUpdatedCallback(type);
}

std::string ecpmTracker::Window::Segment(std::string_view format) const {
    return enable ? GetSegment(format, GetAverage(lastImps), tiers) : "";
}

std::string ecpmTracker::GetSegment(std::string_view format, float ecpm, const std::vector<ecpmTier>& tiers) {
    for (const ecpmTier& tier : tiers) {
        engine::LogInfo(
            engine::Format("-------- check tier: {0} - from {1} to {2}", tier.Name, tier.From, tier.To));
        // Neighbouring tiers can share a bound: with 10 to 20 and 20 to 30, an average of 20 falls
        // in the second. Where tiers overlap, their order in the document decides.
        if (tier.From <= ecpm && ecpm < tier.To) return std::string(format) + tier.Name;
    }
    return "";
}

float ecpmTracker::GetAverage(const std::deque<float>& values) {
    // An empty window averages 0 instead of dividing by zero, so an enabled format without
    // impressions still matches a tier that starts at 0.
    return values.empty()
               ? 0
               : std::accumulate(values.begin(), values.end(), 0.f) / static_cast<float>(values.size());
}

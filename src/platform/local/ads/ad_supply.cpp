/*
 * Decides which formats and units get an ad, what an impression earns and on which thread client
 * callbacks run. The fields are read afresh at each query, so a change to them takes effect from
 * the next one.
 */
#include "platform/local/ads/ad_supply.h"

#include <thread>

#include "engine/base/log.h"
#include "platform/settings.h"

namespace platform {

AdSupply::Mode AdSupply::ModeOf(const Settings& settings) {
    const std::string name = settings.GetString("ads", "rewarded");
    if (name == "rewarded") return Mode::Rewarded;
    if (name == "all") return Mode::All;
    if (name == "none") return Mode::None;
    engine::LogError(R"(settings.json: "ads" must be "rewarded", "all" or "none"; "rewarded" is used)");
    return Mode::Rewarded;
}

bool AdSupply::Fills(AdFormat format, const std::string& unitId) const {
    const bool offered = mode == Mode::All || (mode == Mode::Rewarded && format == AdFormat::Rewarded);
    // The two unfilled sets can only take away: a format that the mode does not offer stays
    // unfilled whatever they hold.
    return offered && !unfilledFormats.contains(format) && !unfilledUnits.contains(unitId);
}

double AdSupply::RevenueOf(AdFormat format, const std::string& unitId) const {
    // A scripted amount wins in every mode: a unit scripted at 0.5 earns 0.5 even in Rewarded
    // mode, where the others earn 0.
    if (const auto scripted = revenues.find(unitId); scripted != revenues.end()) return scripted->second;
    if (mode != Mode::All) return 0;
    switch (format) {
        case AdFormat::Rewarded: return 0.012;
        case AdFormat::Interstitial: return 0.004;
        case AdFormat::Banner: return 0.0002;
    }
    return 0;
}

void AdSupply::Deliver(const std::function<void()>& callback) const {
    if (deliverOnAnotherThread) {
        // Joined at once, so that a run stays repeatable.
        std::thread(callback).join();
    } else {
        callback();
    }
}

}  // namespace platform

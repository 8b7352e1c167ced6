#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/ads/ad_mediation.h"

namespace platform {

class Settings;

/// What the advertising stand-ins have on offer: `Global<AdSupply>()`. The mode is the setting "ads";
/// the rest is there for tests to script.
struct AdSupply {
    enum class Mode {
        None,
        /// A plain card that grants the reward and earns nothing. No other format is filled.
        Rewarded,
        /// Test ads in every format, with revenue.
        All,
    };

    static constexpr int NO_FILL = 1;
    static constexpr int CANNOT_DISPLAY = 2;

    /// Rewarded, as bundled, with an error line when the setting has no valid value.
    static Mode ModeOf(const Settings& settings);

    bool Fills(AdFormat format, const std::string& unitId) const;
    double RevenueOf(AdFormat format, const std::string& unitId) const;
    /// Runs a callback of a client where that client has it arise: on another thread when
    /// `deliverOnAnotherThread`, as a real client may, and otherwise here.
    void Deliver(const std::function<void()>& callback) const;

    Mode mode = Mode::Rewarded;
    float loadSeconds = 0.2f;
    std::set<AdFormat> unfilledFormats;
    std::set<std::string> unfilledUnits;
    int loadErrorCode = NO_FILL;
    /// US dollars per impression by unit id, in place of the format's usual amount.
    std::map<std::string, double> revenues;
    bool displayFails = false;
    /// Seconds by which the reward report trails the close report; negative for the usual order.
    float rewardLateness = -1;
    bool bidsFail = false;
    bool deliverOnAnotherThread = false;
};

}  // namespace platform

#pragma once

#include "platform/local/ads/ad_supply.h"
#include "support/game_test.h"

/// A GameTest that reads what the outside services were told, and scripts their stand-ins.
class ServicesTest : public GameTest {
protected:
    using json = nlohmann::json;
    using Answers = std::vector<bool>;

    /// With test ads in every format and these remote values. Interstitials are not paced unless they say so.
    void UseTestAds(const json& remote = json::object()) const;
    /// As LaunchToHome, with `script` run before the first frame.
    void LaunchScripted(const std::function<void()>& script);

    static platform::AdSupply& Supply() { return engine::Global<platform::AdSupply>(); }
    /// The stand-in that is installed for an interface.
    template <class StandIn, class Interface>
    static StandIn& Local() {
        return dynamic_cast<StandIn&>(engine::Service<Interface>());
    }

    /// The parameters of each traced entry of that kind and name that has all the values of `having`.
    std::vector<json> Reports(const std::string& kind, const std::string& name,
                              const json& having = json::object());
    std::vector<json> Events(const std::string& name) { return Reports("event", name); }
    /// The names of the analytics events that begin so, in order.
    std::vector<std::string> EventNames(const std::string& prefix);

    /// These ask the ad façade; its answers go to `answers`.
    void RequestInterstitial();
    void RequestReward();
    /// Closes the ad that is showing or about to show, and lets the game take its reports.
    void CloseAd();

    Answers answers;
};

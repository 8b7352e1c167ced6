#include "support/services_test.h"

#include "services/ads/ads_manager.h"

void ServicesTest::UseTestAds(const json& remote) const {
    json values{{"TimeWaitToShowInterstitial", 0}, {"WaitingTimeForFirstInters", 0}};
    values.update(remote);
    SetRemote(values);
    SetSettings({{"ads", "all"}});
}

void ServicesTest::LaunchScripted(const std::function<void()>& script) {
    LaunchToHome();
    Quit();
    ClearTrace();
    Launch();
    script();
    AwaitScreen("PortalScreen");
    Wait(1);
}

std::vector<nlohmann::json> ServicesTest::Reports(const std::string& kind, const std::string& name,
                                                  const json& having) {
    std::vector<json> reports;
    for (const engine::TraceEntry& entry : Traced(kind)) {
        if (entry.name != name) continue;
        json params = json::object();
        for (const auto& param : entry.params) {
            std::visit([&](const auto& value) { params[param.first] = value; }, param.second);
        }
        json merged = params;
        merged.update(having);
        if (merged == params) reports.push_back(params);
    }
    return reports;
}

std::vector<std::string> ServicesTest::EventNames(const std::string& prefix) {
    std::vector<std::string> names = TracedNames("event");
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

void ServicesTest::RequestInterstitial() {
    Sorbel::AdsManager::ShowInterstitial([this](bool shown) { answers.push_back(shown); }, "test break");
}

void ServicesTest::RequestReward() {
    Sorbel::AdsManager::ShowRewardBasedVideo([this](bool earned) { answers.push_back(earned); },
                                             "test reward");
}

void ServicesTest::CloseAd() {
    Click("ad_close");
    Wait(0.5);
}

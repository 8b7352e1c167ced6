/*
 * Runs the start-up object on module lists written in the tests and watches what the modules leave
 * behind: logged errors, audio sources, the frame rate and the answers to ad requests. The fixture
 * installs the local platform and services and wires the subsystems before a list is built. Ad
 * callbacks add to one list of answers, so a test sees their order and any answer given twice.
 */
#include <nlohmann/json.hpp>

#include "app/wiring.h"
#include "data/config/firebase_remote_config_manager.h"
#include "engine/base/screen.h"
#include "engine/base/trace.h"
#include "engine/layout/prefab.h"
#include "engine/ui/button.h"
#include "platform/ads/in_game_ads.h"
#include "platform/local_platform.h"
#include "platform/local_services.h"
#include "platform/remote_config_client.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/startup/audio_controller.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

using namespace testing;
using Sorbel::AdsManager;

// A base and not a member, because members are destroyed before bases. Named ahead of EngineTest,
// it is built before the runtime and removed after it.
struct DataFolder {
    TempFolder folder;
};

// The start-up object with a module list of the test's own. The folder outlives the runtime.
class StartUpModules : public DataFolder, public EngineTest {
protected:
    StartUpModules() {
        platform::InstallLocalPlatform({.dataFolder = folder.Path(), .locale = "en_US"});
        platform::InstallLocalServices();
        WireSubsystems();
    }

    // The text goes between the brackets of a JSON array, so entries are parted by commas. A text
    // that breaks the JSON makes Build throw.
    void Start(const std::string& modules) {
        Build(R"({"Initialiser": {"initSettings": {"initModules": [)" + modules + "]}}}");
        Frames();
    }

    // The settings are any JSON value, so "null" starts the module without them.
    void StartAds(const std::string& settings) {
        Start(R"({"AdsManagerInitModule": {"dummyCanvasPrefab": "hd/services/dummy_ads", "settings": )" +
              settings + "}}");
    }

    // A request that cannot be served has answered false by the end of the wait; one that shows
    // its ad is still open then, for the test to click.
    void RequestReward() {
        AdsManager::Ins().OnShowMessage = {};
        AdsManager::ShowRewardBasedVideo([this](bool earned) { answers.push_back(earned); }, "test");
        Wait(1.5);
    }

    void Click(std::string_view path) {
        engine::Scene::Current().FindNode(path)->Get<engine::Button>()->Click();
        Frames();
    }

    std::vector<bool> answers;
};

TEST_F(StartUpModules, FaultyEntriesAreLoggedAndTheRestStillRun) {
    // Set before the start because the last module of the list takes it over: a target of 90 shows
    // that the list ran to its end.
    engine::Screen().refreshRate = 90;
    Start(R"(null, {"AudioControllerInitModule": {}}, {"PrefabInitModule": {"prefabs": [null]}},
        {"ScriptableObjectInitModule": {"initObjects": ["PrefsSettings", "Journey"]}},
        {"AudioControllerInitModule": {"audioSettings": {}}},
        {"FloatingMessageInitModule": {"canvas": "hd/core/floating_message"}},
        {"FirebaseDynamicLinksInitModule": {}}, {"FirebaseMessagesInitModule": {}},
        {"AppsFlyerInitModule": {}}, {"OneSignalInitModule": {}},
        {"FrameRateInitModule": {"setFrameRateAutomatically": true}})");

    // The errors come in the order of the entries. Taking them here also keeps TearDown from
    // failing the test.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("module list"), HasSubstr("Audio Settings is NULL"),
                                          HasSubstr("Custom prefab"), HasSubstr("Object Journey")));
    EXPECT_THAT(engine::Global<Sorbel::AudioController>().sources, SizeIs(4));
    EXPECT_EQ(engine::Screen().targetFrameRate, 90);
}

TEST_F(StartUpModules, WithoutAdSettingsEveryShowReportsFalse) {
    StartAds("null");
    EXPECT_THAT(TakeErrors(), ElementsAre("[AdsManager]: Settings don't exist!"));
    AdsManager::ShowInterstitial([this](bool shown) { answers.push_back(shown); }, "test");
    RequestReward();
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(StartUpModules, ARewardedRequestThatWaitsForConsentEndsAndDoesNotBlockLaterOnes) {
    StartAds(R"({"isGDPREnabled": true})");
    RequestReward();
    EXPECT_THAT(answers, ElementsAre(false));

    // The panel's button gives the consent that the first request lacked. That request has ended,
    // so just one more answer may follow.
    engine::Prefab::Load("hd/services/gdpr_panel").Instantiate();
    Click("allow");
    EXPECT_TRUE(AdsManager::GetGDPRState());
    RequestReward();
    Click("reward");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(StartUpModules, AnInterstitialThatDoesNotPauseTheGameIsReleasedAfterTwoSeconds) {
    // Without a first delay the interstitial can show straight after its request.
    StartAds(R"({"insterstitialFirstDelay": 0})");
    AdsManager::RequestInterstitial(true);
    Frames();
    AdsManager::ShowInterstitial([this](bool shown) { answers.push_back(shown); }, "test");
    // The two checks stand on either side of the two seconds: nothing at 1.9, the answer by 2.1.
    Wait(1.9);
    EXPECT_THAT(answers, IsEmpty());
    Wait(0.2);
    EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace

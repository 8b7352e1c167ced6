/*
 * Brings services and layout components that the installed game leaves idle into a running game
 * and watches what they do. Place builds nodes from JSON text, while other tests instantiate a
 * ready layout or start a routine themselves. The game is launched first in each test, since the
 * components act on its scene, clock and services.
 */
#include "engine/layout/layout_library.h"
#include "engine/layout/prefab.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "platform/notifications/push_messages.h"
#include "services/ads/ads_manager.h"
#include "services/ads/in_game/gadsme_pos_control.h"
#include "services/consent/att_controller.h"
#include "services/notifications/firebase_messaging.h"
#include "support/inline_layouts.h"
#include "support/services_test.h"

namespace {

using namespace testing;

// What a scene or a port may use, though the game as installed does not.
class DormantServices : public ServicesTest {
protected:
    engine::Node& Place(const std::string& layout) {
        const auto layouts = std::make_shared<InlineLayouts>();
        layouts->files["placed.json"] = layout;
        // Replaces the global layout library with one that knows only this layout. Each call
        // provides a new one, so a test can place several under the same name.
        engine::Provide(std::make_shared<engine::LayoutLibrary>(layouts));
        engine::Node& node = *engine::Handle(engine::Prefab::Load("placed").Instantiate());
        // Lets a frame pass so that the components can act before the caller looks at the node.
        Frame();
        return node;
    }
};

TEST_F(DormantServices, TheSampleScreenDrivesTheAdFacade) {
    UseTestAds();
    LaunchToHome();
    engine::Prefab::Load("hd/services/ads_example").Instantiate();
    Click("ShowBanner");
    Click("ad_banner");
    Click("ShowRewardBasedVideo");
    CloseAd();
    EXPECT_TRUE(HasText("Rewarded: True"));
    Click("DestroyBanner");
    EXPECT_FALSE(HasButton("ad_banner"));
}

TEST_F(DormantServices, TheFirstLoadRoutineCutsABackOffShort) {
    UseTestAds();
    // Interstitials go unfilled from the launch on, and 30 seconds of failed loads set off the
    // back-off.
    LaunchScripted([] { Supply().unfilledFormats = {platform::AdFormat::Interstitial}; });
    Wait(30);
    Supply().unfilledFormats.clear();
    engine::StartRoutine(Sorbel::AdsManager::Ins(), Sorbel::AdsManager::TryToLoadFirstAds());
    Wait(0.9);
    // Filling ads again is not enough by itself: nothing has loaded after 0.9 seconds. The routine
    // brings the ad in before 1.5 seconds have passed.
    EXPECT_FALSE(Sorbel::AdsManager::IsInterstitialLoaded());
    Wait(0.6);
    EXPECT_TRUE(Sorbel::AdsManager::IsInterstitialLoaded());
}

TEST_F(DormantServices, LayoutsFollowTheSwitchOfInGameAds) {
    for (const bool adsOn : {true, false}) {
        SetRemote({{"EnableInAppAds", adsOn}});
        LaunchToHome();
        const engine::Node& root = Place(R"({
            "GadsmeControl": {"_goGadsActive": ["with"], "_goGadsInActive": ["without"]},
            "GadsmePosControl": {"_posRectTransGadsmes": [{"_rectTransform": "with", "_posGadsActive": [0, 7]}]},
            "children": [{"name": "with"}, {"name": "without"}]})");
        EXPECT_EQ(root.Find("with")->IsActive(), adsOn);
        EXPECT_EQ(root.Find("without")->IsActive(), !adsOn);
        // The 7 comes from `_posGadsActive` and applies only with ads on. Otherwise the node stays
        // at 0.
        EXPECT_EQ(root.Find("with")->AnchoredPosition().y, adsOn ? 7 : 0);
        Quit();
    }
}

TEST_F(DormantServices, AllowingTrackingIsRememberedAndFreesTheBackground) {
    LaunchToHome();
    // One node serves as both the popup and its allow button, so a single click allows tracking
    // and hides the popup. The background starts out not interactable, and its click below works
    // only once tracking has been allowed.
    const engine::Node& root = Place(R"({
        "ATTController": {"PopupAskingShowNative": "popup", "btnAllow": "popup", "Background": "background"},
        "children": [{"name": "background", "Button": {"interactable": false}}, {"name": "popup", "Button": {}}]})");
    EXPECT_FALSE(ATTController::UsedToShowATTNative());
    root.Find("popup")->Get<engine::Button>()->Click();
    Wait(0.4);
    EXPECT_FALSE(root.Find("popup")->IsActive());

    root.Find("background")->Get<engine::Button>()->Click();
    // Cleared after the click, so the one report counted below comes from the new start of the
    // main scene and not from the first.
    ClearTrace();
    Wait(2);
    EXPECT_THAT(Reports("log", "user_property"), SizeIs(1)) << "the main scene starts again";
    Restart();
    EXPECT_TRUE(ATTController::UsedToShowATTNative());
}

TEST_F(DormantServices, ThePushReceiverOutlivesTheSplashAndHearsOnlyOnceStarted) {
    Launch();
    // Placed during the splash and held by handles, which turn false if their nodes are destroyed.
    // The check after the change of scene relies on this.
    const engine::Handle receiver = Place(R"({"FirebaseMessaging": {}, "NotificationManager": {}})");
    const engine::Handle idle = Place(R"({"OneSignalManagerORV": {}})");
    Await("the main scene", [this] { return SceneName() == "main"; });
    ASSERT_TRUE(receiver && idle);

    const auto& client = engine::Global<platform::PushMessages>();
    // A token that arrives before Init is dropped and not kept for later.
    client.tokenReceived("early");
    EXPECT_EQ(FirebaseMessaging::I()->FirebaseMessagingToken, "");
    FirebaseMessaging::I()->Init();
    client.tokenReceived("token");
    EXPECT_EQ(FirebaseMessaging::I()->FirebaseMessagingToken, "token");
}

}  // namespace

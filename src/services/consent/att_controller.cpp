/*
 * Wires the buttons of the pre-prompt and keeps its marks as integers in the preferences, where 1
 * means set. Handles can be unset in the layout, so they are tested before use.
 */
#include "services/consent/att_controller.h"

#include "core/log/game_log.h"
#include "core/scenes/scene_loader.h"
#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "platform/preferences.h"

namespace {

constexpr float BACKGROUND_DELAY_SECONDS = 0.3f;

platform::Preferences& Store() {
    return engine::Service<platform::Preferences>();
}

}  // namespace

REGISTER_COMPONENT(ATTController);

void ATTController::Describe(engine::Fields& fields) {
    fields("PopupAskingShowNative", PopupAskingShowNative)("AskingShowNativePart", AskingShowNativePart);
    fields("NotAskingShowNativePart", NotAskingShowNativePart)("Background", Background);
    fields("btnAllow", btnAllow)("btnNotNow", btnNotNow)("btnAskNotToTrack", btnAskNotToTrack);
}

void ATTController::OnStart() {
    if (btnAllow) btnAllow->OnClick.Connect(*this, [this] { OnClick_Allow(); });
    // All three share one static handler, which loads the main scene and stores no mark.
    for (const auto& button : {btnNotNow, btnAskNotToTrack, Background}) {
        if (button) button->OnClick.Connect(*this, &OnClick_Dismiss);
    }
}

bool ATTController::ConditionToShowAskingATT() {
    GameLog::LogW("IOS version: " + iOSSDKVersion().value_or(""));
    return false;
}

bool ATTController::UsedToShowATTNative() {
    return Store().GetInt(SHOW_ATT_KEY) == 1;
}

void ATTController::CheckAndTrackEventReaskATT() {
    // Writes only when the mark is set, so repeated calls change nothing.
    if (Store().GetInt(CLICKED_SETTING_KEY) == 1) Store().SetInt(CLICKED_SETTING_KEY, 0);
}

// The mark is stored before the delay, so it does not depend on the callback running. No scene is
// loaded here: after 0.3 seconds the background accepts clicks, and its click leads to the main
// scene.
void ATTController::OnClick_Allow() {
    if (PopupAskingShowNative) PopupAskingShowNative->SetActive(false);
    Store().SetInt(SHOW_ATT_KEY, 1);
    engine::tween::Delay(*this, BACKGROUND_DELAY_SECONDS, [this] {
        if (Background) Background->SetInteractable(true);
    });
}

void ATTController::OnClick_Dismiss() {
    SceneLoader::Instance().Load(GameScene::Main);
}

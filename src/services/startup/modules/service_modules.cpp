/*
 * Starts the outside services from the start-up list, joining two sources: switches and assets
 * that Describe reads into a module, and keys and ids that are looked up in the platform settings
 * when CreateComponent runs. Firebase and Facebook become components on the start-up object's
 * node, while Adjust, AppsFlyer and OneSignal are asked for as globals and the rest go through
 * static Init calls.
 */
#include "services/startup/modules/service_modules.h"

#include "data/config/data_table.h"
#include "data/config/firebase_remote_config_manager.h"
#include "engine/assets/fields.h"
#include "engine/base/globals.h"
#include "platform/settings.h"
#include "services/ads/ads_manager.h"
#include "services/startup/absent_services.h"
#include "services/startup/adjust_manager.h"
#include "services/startup/facebook_manager.h"
#include "services/startup/firebase_manager.h"
#include "services/startup/initialiser.h"

namespace Sorbel {
namespace {

// Looked up at each call rather than kept, so no reference to the service is stored here.
const platform::Settings& Settings() {
    return engine::Service<platform::Settings>();
}

}  // namespace

void AdsManagerInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    // The keys have to be in the settings before Init, which is handed this module and with it the
    // settings. A module without settings skips the step and still reaches Init.
    if (settings) settings->ReadKeys(Settings());
    AdsManager::Init(*this, false);
}

void AdsManagerInitModule::Describe(engine::Fields& fields) {
    fields("settings", settings)("dummyCanvasPrefab", dummyCanvasPrefab)("loadAdOnStart", loadAdOnStart);
}

void FirebaseInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.GetNode().Add<FirebaseManager>().Init(_remoteConfigData);
    // Set after Init, so Init itself runs before this module's choice is in place.
    FirebaseManager::GetFirebaseRemoteConfigManager().IsForceUsingRemoteDefault = _usingRemoteDefault;
}

void FirebaseInitModule::Describe(engine::Fields& fields) {
    fields("_remoteConfigData", _remoteConfigData)("_usingRemoteDefault", _usingRemoteDefault);
}

void AdjustInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    engine::Global<AdjustManager>().Init(AppToken(), Settings().GetString("attribution/app_secret"),
                                         isSandBoxMode, isShowLog);
}

std::string AdjustInitModule::AppToken() {
    return Settings().GetString("attribution/app_token");
}

std::string AdjustInitModule::AppTokenIOS() {
    return Settings().GetString("attribution/app_token_ios");
}

void AdjustInitModule::Describe(engine::Fields& fields) {
    fields("isSandBoxMode", isSandBoxMode)("isShowLog", isShowLog);
}

void FacebookInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.GetNode().Add<FacebookManager>().Init(Settings().GetString("social/app_id"));
}

void FirebaseDynamicLinksInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    FirebaseDynamicLinks::Init();
}

void FirebaseMessagesInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    FirebaseMessages::Init();
}

void AppsFlyerInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    // Asking for the global is the whole step; no Init call follows.
    engine::Global<AppsFlyerManager>();
}

void AppsFlyerInitModule::Describe(engine::Fields& fields) {
    fields("developerKey", developerKey)("appleID", appleID);
}

void OneSignalInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    engine::Global<OneSignalManager>();
}

void OneSignalInitModule::Describe(engine::Fields& fields) {
    fields("iOSAppID", iOSAppID)("androidAppID", androidAppID);
}

}  // namespace Sorbel

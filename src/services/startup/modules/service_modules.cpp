#include "services/startup/modules/service_modules.h"

#include "core/log/game_log.h"
#include "data/config/data_table.h"
#include "data/config/firebase_remote_config_manager.h"
#include "engine/assets/fields.h"
#include "engine/base/globals.h"
#include "platform/settings.h"
#include "services/ads/ads_manager.h"
#include "services/startup/adjust_manager.h"
#include "services/startup/facebook_manager.h"
#include "services/startup/firebase_manager.h"
#include "services/startup/initialiser.h"

namespace Sorbel {
namespace {

const platform::Settings& Settings() {
    return engine::Service<platform::Settings>();
}

}  // namespace

void AdsManagerInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    if (settings) settings->ReadKeys(Settings());
    AdsManager::Init(*this, false);
}

void AdsManagerInitModule::Describe(engine::Fields& fields) {
    fields("settings", settings)("dummyCanvasPrefab", dummyCanvasPrefab)("loadAdOnStart", loadAdOnStart);
}

void FirebaseInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.GetNode().Add<FirebaseManager>().Init(_remoteConfigData);
    FirebaseManager::GetFirebaseRemoteConfigManager().IsForceUsingRemoteDefault = _usingRemoteDefault;
}

void FirebaseInitModule::Describe(engine::Fields& fields) {
    fields("_remoteConfigData", _remoteConfigData)("_usingRemoteDefault", _usingRemoteDefault);
}

void AdjustInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    engine::Global<AdjustManager>().Init(Settings().GetString("attribution/app_token"),
                                         Settings().GetString("attribution/app_secret"), isSandBoxMode,
                                         isShowLog);
}

void AdjustInitModule::Describe(engine::Fields& fields) {
    fields("isSandBoxMode", isSandBoxMode)("isShowLog", isShowLog);
}

void FacebookInitModule::CreateComponent(Initialiser& initialiser) {
    initialiser.GetNode().Add<FacebookManager>().Init(Settings().GetString("social/app_id"));
}

void FirebaseDynamicLinksInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    GameLog::LogI("[Initialiser]: The dynamic-links service is not built into this program");
}

void FirebaseMessagesInitModule::CreateComponent(Initialiser& /*initialiser*/) {
    GameLog::LogI("[Initialiser]: The messaging service is not built into this program");
}

void AppsFlyerInitModule::Describe(engine::Fields& fields) {
    fields("developerKey", developerKey)("appleID", appleID);
}

void OneSignalInitModule::Describe(engine::Fields& fields) {
    fields("iOSAppID", iOSAppID)("androidAppID", androidAppID);
}

}  // namespace Sorbel

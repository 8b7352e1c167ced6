/*
 * Drives the help desk client through one shared controller. Init installs the client with ids
 * from the settings; both screens set the ad-interrupt flag before they open, and the FAQ also
 * sends a login at its first showing.
 */
#include "services/support/help_shift_controller.h"

#include "core/utils/game_utils.h"
#include "data/server/game_server.h"
#include "engine/base/globals.h"
#include "platform/settings.h"
#include "platform/support/help_desk.h"
#include "services/ads/ad_quality_manager.h"
#include "services/ads/ads_manager.h"

namespace Kavrin {
namespace {

platform::HelpDesk& Client() {
    return engine::Service<platform::HelpDesk>();
}

}  // namespace

HelpShiftController& HelpShiftController::Ins() {
    return engine::Global<HelpShiftController>();
}

void HelpShiftController::Init() {
    // A second call returns here, so the client is installed once.
    if (std::exchange(_isInited, true)) return;
    const auto& settings = engine::Service<platform::Settings>();
    Client().Install(settings.GetString("help_desk/platform_id"), settings.GetString("help_desk/domain"), {});
}

void HelpShiftController::ShowHelp() {
    GameUtils::SaveUserInfo("ShowHelp");
    Sorbel::AdsManager::Ins().IsInterruptToShowAds = true;
    // The exchange sends the login at the first call only. With "abc" from GetUDID and an empty
    // known user id, the id sent is "abc|".
    if (!std::exchange(_isFailToLogin, true)) {
        Client().Login({{"userId", Server::GameServer::GetUDID() + "|" + AdQualityManager::KnownUserId()}});
    }
    Client().ShowFaq(configMap);
}

void HelpShiftController::ShowContact() {
    Sorbel::AdsManager::Ins().IsInterruptToShowAds = true;
    platform::HelpDesk::Config config;
    // An unknown user leaves the key out instead of sending an empty id.
    if (const std::string userId = AdQualityManager::KnownUserId(); !userId.empty())
        config["userId"] = userId;
    Client().ShowConversation(config);
}

}  // namespace Kavrin

/*
 * Posts two saved texts as a form to the address in the settings, under an id that is picked once
 * per device and kept in the preferences. The outcome goes to the log only; the caller never
 * learns it.
 */
#include "data/server/game_server.h"

#include "data/links.h"
#include "data/text_values.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/identifiers.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace Kavrin::Server {
namespace {

constexpr std::string_view GAME_SERVER = "GAME_SERVER";
constexpr std::string_view BEARER_TOKEN = "BEARER_TOKEN";
constexpr std::string_view USER_ID_KEY = "user_id_zq";

}  // namespace

GameServer& GameServer::Instance() {
    return engine::Global<GameServer>();
}

std::string GameServer::GetUDID() {
    auto& preferences = engine::Service<platform::Preferences>();
    std::string id = preferences.GetString(USER_ID_KEY);
    if (id.empty()) id = engine::Service<platform::Device>().Facts().uniqueIdentifier;
    // Blanks alone pass the empty check above, so a stored or device id of only spaces is replaced
    // here by a new GUID.
    if (Trim(id).empty()) id = platform::NewGuid();
    // Stores whichever source won, so later calls find it first.
    preferences.SetString(USER_ID_KEY, id);
    return id;
}

void GameServer::SendSave(std::string_view userProfileData, std::string_view dailyChallengeData,
                          std::string_view reason) const {
    const auto& settings = engine::Service<platform::Settings>();
    const std::string server = settings.GetString(GAME_SERVER);
    // Leaves before GetUDID runs, so this path creates no id.
    if (server.empty()) return;

    // The views are copied into strings, as the request may outlive the caller's texts. The ids
    // "a1" and "p9" give the userID "a1|p9".
    platform::HttpRequest request{
        .url = server + "/user",
        .form = {{"dailyChallengeSave", std::string(dailyChallengeData)},
                 {"userProfileSave", std::string(userProfileData)},
                 {"userID", GetUDID() + '|' + ServicesLink::Get().UserPseudoId()},
                 {"reason", std::string(reason)}},
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                    {"Authorization", "Bearer " + settings.GetString(BEARER_TOKEN)}},
    };
    engine::Service<platform::Http>().Send(std::move(request), [](const platform::HttpResponse& response) {
        engine::LogInfo(response.Ok() ? "Send save success! = " : "Request fail:" + response.error);
    });
}

}  // namespace Kavrin::Server

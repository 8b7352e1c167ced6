/*
 * Checks what is sent to the game server when a save is uploaded, and which identifier stands for
 * the player. A local HTTP server records the request, and a refused answer shows what is logged
 * on failure. The other tests cover a missing server address and a device without an identifier.
 */
#include "data/server/game_server.h"

#include "data/data_test.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/http.h"
#include "support/loopback_server.h"

namespace Kavrin::Server {
namespace {

using namespace testing;
using GameServerTest = DataTest;

void UseDevice(const std::string& identifier) {
    engine::Provide<platform::Device>(
        std::make_shared<platform::Device>(platform::DeviceFacts{.uniqueIdentifier = identifier}));
}

TEST_F(GameServerTest, SendsOneFormAndNeverLogsTheToken) {
    LoopbackServer server;
    server.Serve("/user", "refused", 401);
    // The address and token are written before the restart, so that the new run reads them.
    WriteFile("settings.json",
              nlohmann::json{{"GAME_SERVER", server.Url("")}, {"BEARER_TOKEN", "s3cret"}}.dump());
    Restart();
    UseDevice("device");
    std::vector<std::string> lines;
    engine::Global<engine::Log>().OnLine.Connect(engine::WholeRun(),
                                                 [&lines](auto, const auto& line) { lines.push_back(line); });

    GameServer::Instance().SendSave("\uFEFF{\"a\":\"b&c=d +\"}", "", "ShowHelp");
    WaitUntil([&lines] { return !lines.empty(); });
    // The refusal has arrived by now; the further wait gives a repeated request time to appear, so
    // the lists below prove there was just one.
    Wait(5);
    EXPECT_THAT(lines, ElementsAre("Request fail:HTTP 401"));
    EXPECT_THAT(log->lines, IsEmpty());
    // The form keeps an empty daily save as an empty field. The byte order mark is sent as its
    // three UTF-8 bytes, a space as %20 and a plus as %2B, so the text decodes unchanged.
    EXPECT_THAT(server.Requests(),
                ElementsAre(FieldsAre(
                    "POST", "/user", "application/x-www-form-urlencoded", "Bearer s3cret",
                    "dailyChallengeSave=&userProfileSave=%EF%BB%BF%7B%22a%22%3A%22b%26c%3Dd%20%2B%22%7D"
                    "&userID=device%7Cpseudo&reason=ShowHelp")));
}

TEST_F(GameServerTest, WithoutAnAddressNothingIsSent) {
    struct NoHttp : platform::Http {
        void Send(platform::HttpRequest, Completion) override { ADD_FAILURE(); }
    };
    engine::Provide<platform::Http>(std::make_shared<NoHttp>());
    GameServer::Instance().SendSave("profile", "daily", "ShowHelp");
}

TEST_F(GameServerTest, ADeviceWithoutAnIdentifierGetsAGuidForGood) {
    // A blank identifier counts as none.
    UseDevice(" ");
    const std::string id = GameServer::GetUDID();
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    Restart();
    UseDevice("found later");
    // The generated identifier was stored, so it wins over the one the device reports later and
    // the player keeps the same identity.
    EXPECT_EQ(GameServer::GetUDID(), id);
}

}  // namespace
}  // namespace Kavrin::Server

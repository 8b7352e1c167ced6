/*
 * Sends requests to a loopback server and checks redirects, failures, the offline state and
 * closing. Fetch turns the callback interface into a plain call: it sends, runs an optional step
 * while the request is open, and waits for the answer. Failures of all kinds reach the caller as a
 * response that is not Ok.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include "platform/device.h"
#include "support/local_run.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

using namespace testing;

struct HttpTest : Test, LocalRun {
    void SetUp() override { Start(); }

    HttpResponse Fetch(
        HttpRequest request, const std::function<void()>& meanwhile = [] {}) {
        std::optional<HttpResponse> answer;
        engine::Service<Http>().Send(std::move(request),
                                     [&answer](const HttpResponse& response) { answer = response; });
        EXPECT_FALSE(answer) << "completion must wait for a frame";
        meanwhile();
        EXPECT_TRUE(WaitUntil([&answer] { return answer.has_value(); }));
        return answer.value_or(HttpResponse());
    }

    LoopbackServer server;
};

TEST_F(HttpTest, FollowsRedirects) {
    server.Serve("/here", "found");
    server.Redirect("/moved", server.Url("/here"));
    const HttpResponse response = Fetch({.url = server.Url("/moved")});
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "found");
}

TEST_F(HttpTest, EveryFailureIsReportedAsOne) {
    WriteFile("secret", "private");
    const std::string file = "file://" + (folder / "secret").string();
    server.Serve("/broken", "oops", 500);
    server.Serve("/fine", "0123456789");
    server.CutOff("/cut", std::string(1000, 'x'));
    server.Stall("/slow");
    server.Redirect("/to-file", file);
    server.Redirect("/loop", server.Url("/loop"));
    // Among these, the body of /fine is ten bytes against a limit of nine, one header value
    // carries a line break that would start a header of its own, and a local file is asked for
    // both directly and through a redirect.
    const std::vector<HttpRequest> requests = {
        {.url = server.Url("/broken")},
        {.url = server.Url("/cut")},
        {.url = server.Url("/slow"), .timeoutSeconds = 0.05},
        {.url = server.Url("/fine"), .maxBodyBytes = 9},
        {.url = server.Url("/fine"), .headers = {{"Authorization", "a\r\nInjected: b"}}},
        {.url = file},
        {.url = server.Url("/to-file")},
        {.url = server.Url("/loop")},
        {.url = ""},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.Ok()) << request.url;
        EXPECT_NE(response.body, "private");
    }
}

TEST_F(HttpTest, NothingLeavesAnOfflineDevice) {
    server.Stall("/slow");
    const auto goOffline = [] { engine::Service<Device>().SetNetworkReachable(false); };
    // The first request is already open when the device goes offline, and the second is sent
    // afterwards. The first must end as a failure, the second must never reach the server.
    EXPECT_FALSE(Fetch({.url = server.Url("/slow")}, goOffline).Ok());
    EXPECT_FALSE(Fetch({.url = server.Url("/later")}).Ok());
    EXPECT_EQ(server.CountOf("/later"), 0);
}

TEST_F(HttpTest, ClosingTheGameDropsWhatIsUnderWay) {
    server.Stall("/slow");
    engine::Service<Http>().Send({.url = server.Url("/slow")}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Closing before the server has seen the request would not test one that is under way.
    ASSERT_TRUE(WaitUntil([this] { return server.CountOf("/slow") == 1; }));
    Close();
}

}  // namespace
}  // namespace platform

/*
 * Checks that a post-bid event reaches the trace while an ordinary event logged before it does
 * not, and how a parameter's name is put into lower case with underscores.
 */
#include "engine/base/trace.h"
#include "platform/local/analytics/local_analytics.h"
#include "services/ads/extra/post_bid_partner.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

using namespace std::string_literals;

using PostBidEvents = EngineTest;

TEST_F(PostBidEvents, PassTheQueueThatHoldsOtherEventsBack) {
    const TempFolder folder;
    engine::Provide<platform::Analytics>(std::make_shared<platform::LocalAnalytics>(folder.Path()));
    FirebaseAnalyticsController::LogEvent("waits");
    PostBidPartner().TrackResponse(AdsType::NUM, false, 0.5, 0.25, "main");

    // A copy, as entries of the other kinds are dropped from it and the trace itself stays whole.
    std::vector<engine::TraceEntry> sent = engine::Service<engine::Trace>().entries;
    std::erase_if(sent, [](const engine::TraceEntry& entry) { return entry.kind != "event"; });
    // Were "waits" sent too, there would be two. An assertion that ends the test, since the lines
    // below read the first element.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].name, "postbid_response");
    EXPECT_EQ(sent[0].params, (engine::TraceParams{{"format", "ban"s},
                                                   {"result", "fail"s},
                                                   {"partner", ""s},
                                                   {"bid_response", 0.25},
                                                   {"bid_from_partner", "main"s},
                                                   {"bid_value", 0.5},
                                                   {"reason", ""s}}));
}

TEST(ParameterNames, BreakOnlyWhereAnUpperCaseLetterFollowsALowerCaseOne) {
    EXPECT_EQ(FirebaseAnalyticsController::FormatParameter("LevelMode2AdID"), "level_mode2ad_id");
}

}  // namespace

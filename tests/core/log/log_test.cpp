#include "core/log/console/log.h"

#include "core/log/console/log_layer.h"
#include "engine/base/log.h"
#include "engine/input/hit_test.h"
#include "engine/layout/prefab.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "support/core_test.h"

using testing::Contains;
using testing::ElementsAre;

class LogTest : public EngineTest {
protected:
    engine::Node& Find(std::string_view name) { return *tools.FindDescendant(name); }
    std::vector<std::string> Rows() {
        Frames();
        std::vector<std::string> rows;
        for (const auto* label : Find("content").GetAllInChildren<engine::Label>())
            rows.push_back(label->Text());
        return rows;
    }

    engine::Node& tools = *engine::Prefab::Load("hd/debug/tools").Instantiate(&runtime.SystemLayer());
};

TEST_F(LogTest, GameLogLosesEarlyLinesAndQuietensTheEngine) {
    GameLog::LogE("early");
    const auto& log = RecordedGameLog::Provide();
    GameLog::LogW("Ads", 5);
    GameLog::LogI(runtime, "up");
    GameLog::LogIFormat("{0}", 1);
    EXPECT_THAT(log.lines, ElementsAre("[Ads] 5", "[engine::Runtime] up"));
    EXPECT_EQ(engine::Global<engine::Log>().threshold, engine::LogLevel::Error);
}

TEST_F(LogTest, EntriesAreFoundByWholeTagsInAnyCase) {
    Log::LogI("a", {"UI"});
    Log::LogW("b", {"x", "net"});
    Log::LogW("c", {"network"});
    Log::LogIfE(false, "d");
    const LogManager& store = LogManager::Instance();
    EXPECT_EQ(store.GetLogByTags("ui|Net").size(), 2u);
    EXPECT_EQ(store.GetLogByTags("", LogType::Warning).size(), 2u);
    EXPECT_EQ(store.Entries().front().stackFrames.at(0).function, "TestBody");
    EXPECT_GT(store.Entries().front().stackFrames.size(), 1u);
    EXPECT_EQ(LogLayer::DateAndTimeText(store.Entries().front()), "2026:03:05 10:00:00 000");
    EXPECT_EQ(store.CopyLog(), "1    UI     a\n2    xnet     b\n3    network     c\n");
}

TEST_F(LogTest, TheWindowShowsTheLast160EntriesFromTheEnd) {
    for (int number = 1; number < 200; ++number) Log::LogI("line");
    Log::LogW(std::string(400, 'w'));
    Tap(Find("open"));
    Tap(Find("show_stack"));
    EXPECT_THAT(Rows(), Contains("<color=#D35400> 200    " + std::string(350, 'w') + "</color>"));

    Tap(Find("show_time"));
    Frames();
    Find("list").Get<engine::ScrollView>()->SetNormalizedPosition({0, 1});
    const auto rows = Rows();
    EXPECT_THAT(rows, Contains(" 41     10:00:00 000 line"));
    EXPECT_THAT(rows, testing::Not(Contains(testing::StartsWith(" 40 "))));

    Tap(Find("close"));
    EXPECT_FALSE(Find("list").IsActiveInHierarchy());
}

TEST_F(LogTest, DraggingTheButtonMovesItAndOpensNothing) {
    Frames();
    Press(engine::HitTest::CenterOf(Find("open")).value());
    Move({600, 600});
    Release();
    EXPECT_FALSE(Find("list").IsActiveInHierarchy());
    EXPECT_NEAR(engine::HitTest::CenterOf(Find("open")).value().y, 600, 1);
}

TEST_F(LogTest, TheFrameRateSettles) {
    Wait(2);
    EXPECT_EQ(Find("frame_rate").GetInChildren<engine::Label>()->Text(), "16.7 ms (60 fps)");
}

TEST_F(LogTest, AWatchedNodeLogsBothSwitches) {
    std::vector<std::string> lines;
    engine::Global<engine::Log>().OnLine.Connect(
        runtime, [&](auto, const std::string& line) { lines.push_back(line); });
    Build(R"({"name": "door", "OnVisibleLogStackTrace": {}})").SetActive(false);
    EXPECT_THAT(lines,
                ElementsAre(testing::StartsWith("[@Jorn] door: enabling"), testing::HasSubstr("disabling")));
}

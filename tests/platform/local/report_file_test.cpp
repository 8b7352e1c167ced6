#include "platform/local/analytics/report_file.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace {

using ReportFileTest = EngineTest;

TEST_F(ReportFileTest, StaysWithinItsLimitAcrossRunsAndKeepsTheNewestLines) {
    constexpr size_t LIMIT = 1000;
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "reports" / "events.jsonl";
    for (int run = 0; run < 100; ++run) {
        platform::ReportFile(file, LIMIT).Report("event", "broken \xff text", {{"run", int64_t{run}}});
    }

    const std::string text = platform::ReadFile(file).value();
    EXPECT_LE(text.size(), LIMIT);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".old"), LIMIT);
    const auto lastLine = nlohmann::json::parse(text.substr(text.rfind("{\"time\"")));
    EXPECT_EQ(lastLine["params"]["run"], 99);
}

}  // namespace

/*
 * Writes events to a report file and checks its size limit, its newest line and what happens when
 * something other than a plain file holds its name.
 */
#include "platform/local/analytics/report_file.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "support/engine_test.h"
#include "support/odd_entries.h"
#include "support/temp_folder.h"

namespace {

using ReportFileTest = EngineTest;

TEST_F(ReportFileTest, StaysWithinItsLimitAcrossRunsAndKeepsTheNewestLines) {
    constexpr size_t LIMIT = 1000;
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "reports" / "events.jsonl";
    for (int run = 0; run < 100; ++run) {
        // A new object for each run means that the limit must hold from what is on disk, not from
        // a count in memory. The byte \xff is not valid UTF-8, yet the line must still parse as
        // JSON below.
        platform::ReportFile(file, LIMIT).Report("event", "broken \xff text", {{"run", int64_t{run}}});
    }

    const std::string text = platform::ReadFile(file).value();
    EXPECT_LE(text.size(), LIMIT);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".old"), LIMIT);
    // Each line begins with the time, so the last such beginning marks the newest line, from run
    // 99.
    const auto lastLine = nlohmann::json::parse(text.substr(text.rfind("{\"time\"")));
    EXPECT_EQ(lastLine["params"]["run"], 99);
}

// A line is added only to a file of the report's own: what else stands at its name is replaced, never written
// through, and no open waits.
TEST_F(ReportFileTest, WritesThroughNothingThatStandsAtItsName) {
    namespace fs = std::filesystem;
    const OddEntries odd;
    for (const OddEntries::Entry& found : odd.All()) {
        SCOPED_TRACE(found.name);
        odd.Renew();
        const TempFolder folder;
        const fs::path file = folder.Path() / "events.jsonl";
        found.make(file);
        platform::ReportFile(file).Report("event", "first");
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        const std::string text = folder.Read("events.jsonl");
        EXPECT_TRUE(text.starts_with("{\"time\"") && text.find("\"first\"") != std::string::npos) << text;
        // Whatever a link at this name leads to must keep its contents.
        EXPECT_EQ(odd.Notes(), OddEntries::NOTES);
        EXPECT_FALSE(odd.SomethingWhereTheDanglingLinkLeads());
    }
}

}  // namespace

#include "platform/local/analytics/report_file.h"

#include <functional>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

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

// A line is added only to a file of the report's own: what else stands at its name is replaced, never written
// through, and no open waits.
TEST_F(ReportFileTest, WritesThroughNothingThatStandsAtItsName) {
    namespace fs = std::filesystem;
    const TempFolder outside;
    const std::string theirs = "the player's own notes\n";
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"a link to a file elsewhere",
         [&](const fs::path& at) { fs::create_symlink(outside.Path() / "notes", at); }},
        {"a dangling link", [&](const fs::path& at) { fs::create_symlink(outside.Path() / "nothing", at); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a file that is held elsewhere",
         [&](const fs::path& at) { fs::create_hard_link(outside.Path() / "notes", at); }},
    };
    for (const Case& found : cases) {
        SCOPED_TRACE(found.name);
        outside.Write("notes", theirs);
        fs::remove(outside.Path() / "nothing");
        const TempFolder folder;
        const fs::path file = folder.Path() / "events.jsonl";
        found.make(file);
        platform::ReportFile(file).Report("event", "first");
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        const std::string text = folder.Read("events.jsonl");
        EXPECT_TRUE(text.starts_with("{\"time\"") && text.find("\"first\"") != std::string::npos) << text;
        EXPECT_EQ(outside.Read("notes"), theirs);
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside.Path() / "nothing")));
    }
}

}  // namespace

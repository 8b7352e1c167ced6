/*
 * Reads one file through simulated disk faults: a single failure must be made up for, and a
 * lasting one must give no value instead of part of the file.
 */
#include "platform/files.h"

#include <gmock/gmock.h>

#include "support/failing_file_reads.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using Failure = FailingFileReads::Failure;

// Settings, records of older versions, remote values and packs are all read so.
TEST(ReadFile, ReadsAFileOfTheDataFolderWholeThoughAReadFailsOnceAndNothingWhenEveryReadFails) {
    const TempFolder folder;
    const std::string bytes(100000, 'b');
    folder.Write("settings.json", bytes);
    const auto file = folder.Path() / "settings.json";
    FailingFileReads disk;
    for (const Failure failure : {Failure::Error, Failure::Short}) {
        SCOPED_TRACE(failure == Failure::Error ? "an error" : "a short read");
        disk.Fail(file, failure);
        EXPECT_TRUE(ReadFile(file) == bytes);
        // Without this check, a fault that was never triggered would let the test pass for
        // nothing.
        EXPECT_TRUE(disk.HasFailed());
    }
    disk.Fail(file, Failure::Always);
    EXPECT_FALSE(ReadFile(file).has_value());
}

}  // namespace
}  // namespace platform

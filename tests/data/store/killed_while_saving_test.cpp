#include <atomic>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "data/store/local_data.h"
#include "engine/base/random.h"
#include "support/environment.h"
#include "support/local_run.h"

namespace Kavrin {
namespace {

/// Each record with a field that numbers its saves. The first three are saved together, the others alone.
std::array<int*, 5> SaveNumbers() {
    return {&UserProfileData::Ins().checkHandHint,
            &DailyChallengeSave::Ins().MonthYearChallenges[202603].Data[5].ScoreAchieved,
            &SpecialEventProfiler::Ins().ScoreModeTargetSaved,
            &JourneyProfileData::Ins().ScoreModeTargetSaved, &ThemeProfileData::Ins().NewGameCount};
}

std::optional<std::string>& LongField() {
    return DailyChallengeSave::Ins().MonthYearChallenges[202603].Data[5].jDataInit;
}

/// Of changing length and many disk pages long, so that a save that was torn shows.
std::string LongText(int number) {
    return std::string(40000, '-') +
           std::string(number * 7919LL % 100000, static_cast<char>('a' + number % 26));
}

/// What the process that is killed has told the one that kills it.
struct Progress {
    /// The saves that it has begun, each of one or more records.
    std::atomic<int> begun;
    /// The number of the last save that had returned.
    std::array<std::atomic<int>, 5> saved;
};

struct KilledWhileSavingTest : testing::Test, LocalRun {
    ~KilledWhileSavingTest() override { munmap(&progress, sizeof progress); }

    [[noreturn]] void SaveForEver() {
        Start();
        const auto numbers = SaveNumbers();
        const auto save = [&](const std::vector<int>& records, const engine::Action& write) {
            for (const int record : records) ++*numbers[record];
            LongField() = LongText(*numbers[1]);
            ++progress.begun;
            write();
            for (const int record : records) progress.saved[record] = *numbers[record];
        };
        while (true) {
            save({0, 1, 2}, [] { UserInfo::Save(UserProfileData::Ins().GameplaySaved); });
            save({3}, [] { JourneyProfileData::Ins().Save(); });
            save({4}, [] { ThemeProfileData::Ins().Save(); });
        }
    }

    /// Once the saver has begun that many saves, and then a while.
    void KillASaver(int saves, std::chrono::microseconds after) {
        progress.begun = 0;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) [this]() noexcept { SaveForEver(); }();
        int status = 0;
        while (progress.begun < saves) {
            ASSERT_EQ(waitpid(saver, &status, WNOHANG), 0) << "the saver ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(after);
        kill(saver, SIGKILL);
        waitpid(saver, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    Progress& progress =
        *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            Progress();
};

TEST_F(KilledWhileSavingTest, EveryRecordIsWholeAndTheLastSavedOrTheOneBefore) {
    engine::Random random(1);
    int caughtBetweenCommitAndReturn = 0;
    for (int round = 0; round < NumberFromEnvironment("TESSALY_KILLS", 25); ++round) {
        SCOPED_TRACE(round);
        // Counted from the beginning of each save in turn, and of the next round of them, a kill reaches
        // every record however long a save takes on this machine.
        ASSERT_NO_FATAL_FAILURE(KillASaver(1 + round % 4, std::chrono::microseconds(random.Range(0, 60000))));

        Start();
        const auto numbers = SaveNumbers();
        ASSERT_THAT(Traced("error"), testing::IsEmpty());
        ASSERT_TRUE(*numbers[0] == *numbers[1] && *numbers[0] == *numbers[2]);
        ASSERT_TRUE(*numbers[1] == 0 || LongField() == LongText(*numbers[1]));
        bool isAhead = false;
        for (std::size_t record = 0; record < numbers.size(); ++record) {
            const int ahead = *numbers[record] - progress.saved[record].exchange(*numbers[record]);
            ASSERT_THAT(ahead, testing::AnyOf(0, 1)) << "record " << record;
            isAhead |= ahead > 0;
        }
        caughtBetweenCommitAndReturn += isAhead;
        Kill();
    }
    EXPECT_GT(progress.saved[4], 0);
    std::cout << progress.saved[0] + progress.saved[3] + progress.saved[4]
              << " saves; the interrupted one counted " << caughtBetweenCommitAndReturn << " times\n";
}

}  // namespace
}  // namespace Kavrin

// The fuzzers' short form, for any compiler: the seeds and a fixed series of their mutants.

#include <gtest/gtest.h>

#include "fuzz/fuzz_target.h"
#include "fuzz/mutator.h"
#include "support/environment.h"

namespace {

struct FuzzReplayTest : testing::TestWithParam<const char*> {
    // Numbers past the last seed start over: with 4 seeds, number 5 takes the second.
    std::string Seed(int number) const { return seeds[number % seeds.size()]; }

    // Declared before seeds, whose initializer calls it.
    std::unique_ptr<FuzzTarget> target = MakeFuzzTarget(GetParam());
    std::vector<std::string> seeds = target->Seeds();
};

TEST_P(FuzzReplayTest, MutantsLoadOrAreRefused) {
    // Seeds have to be accepted, while a mutant may be refused as long as Load does not throw.
    for (const std::string& seed : seeds) EXPECT_TRUE(target->Load(seed));
    for (int number = 0; number < 200; ++number) {
        Mutator mutator(number);
        const std::string input =
            number % 3 == 0 ? mutator.ChangeBytes(Seed(number)) : mutator.ChangeValues(Seed(number));
        EXPECT_NO_THROW(target->Load(input)) << "mutant " << number;
    }
}

TEST_P(FuzzReplayTest, MutantsArePlayedAndSavedAgain) {
    // By default mutants 0 to 3 are played. TESSALY_SEED=17 with TESSALY_MUTANTS=1 plays number 17
    // alone.
    const int first = NumberFromEnvironment("TESSALY_SEED", 0);
    for (int number = first; number < first + NumberFromEnvironment("TESSALY_MUTANTS", 4); ++number) {
        const std::string input = Mutator(number).ChangeValues(Seed(number));
        // A crash leaves no other trace of which one it was.
        std::cout << "TESSALY_SEED=" << number << std::endl;
        EXPECT_NO_THROW(target->Play(input)) << input;
    }
}

// A name is both the key for MakeFuzzTarget, which throws for an unknown one, and the suffix of
// the test's name, where GoogleTest accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, FuzzReplayTest,
                         testing::Values("links", "packs", "records", "remote_values", "saved_board"),
                         [](const auto& test) { return test.param; });

}  // namespace

/*
 * Runs the random player once for each seed, as a test of its own, and inspects the game at
 * intervals for pages that no longer answer and for nodes or tweens that pile up. A DriveError
 * from any step ends the run with the recent history and the settings that repeat it.
 */
#include <fmt/ranges.h>

#include "data/records/user_profile_data.h"
#include "engine/tween/tween_scheduler.h"
#include "play/endurance/random_player.h"

namespace {

// Equal to the default number of actions, so a default run is inspected once, at its end.
constexpr int ACTIONS_PER_INSPECTION = 500;
/// At home, with room for the longest map and every dialog built once. No run may outgrow them.
constexpr int MAX_NODES = 3500;
constexpr size_t MAX_TWEENS = 20;

// Counts the node itself too: a root with two leaves gives 3.
int CountNodes(const engine::Node& node) {
    int count = 1;
    for (const engine::Node* child : node.Children()) count += CountNodes(*child);
    return count;
}

class RandomPlayTest : public RandomPlayer, public testing::WithParamInterface<int> {
protected:
    // Every fourth seed plays without restarts, so what piles up is not cleared by a new start. Of
    // the default seeds 1 to 6 that is seed 4.
    RandomPlayTest() : RandomPlayer(GetParam()) { restarts = GetParam() % 4 != 0; }

    /// Home can be reached, each page opens and offers its game, and nothing has piled up.
    void Inspect() {
        GoToTab("tab_daily");
        if (HasButton("challenges")) Tap("challenges");
        GoHome();
        AwaitCalmly("a day to play", [this] { return HasButton("play") || HasQuestion(); });

        GoToTab("tab_journey");
        if (HasButton("map")) Tap("map");
        GoHome();
        const auto& profile = Kavrin::UserProfileData::Ins();
        // A locked or finished journey offers no level, and waiting for one would fail.
        if (profile.isUnlockJourney && !profile.allJourneysCompleted) {
            AwaitCalmly("a level to play", [this] { return HasButton("play") || HasQuestion(); });
        }

        GoToTab("tab_home");
        Require(HasButton("new_game") && HasButton("settings"), "the home page to answer");
        // Counted on the home tab after the other pages were opened, so that the numbers of
        // different inspections compare.
        const int nodes = CountNodes(engine::Scene::Current().Root());
        const size_t tweens = engine::Global<engine::TweenScheduler>().Count();
        Require(nodes < MAX_NODES && tweens < MAX_TWEENS,
                fmt::format("fewer than {} nodes and {} tweens", nodes, tweens));
    }
};

TEST_P(RandomPlayTest, BreaksNothing) {
    const int actions = NumberFromEnvironment("TESSALY_ACTIONS", 500);
    int done = 0;
    try {
        Install();
        while (done < actions) {
            Act();
            if (++done % ACTIONS_PER_INSPECTION == 0) Inspect();
        }
    } catch (const DriveError& error) {
        FAIL() << History() << "\n"
               << error.what() << "\n"
               << fmt::format("Repeat with TESSALY_FIRST_SEED={} TESSALY_SEEDS=1 TESSALY_ACTIONS={}",
                              GetParam(), done + 1);
    }
    for (const auto& [name, count] : tally) RecordProperty(name, count);
}

auto Seeds() {
    const int first = NumberFromEnvironment("TESSALY_FIRST_SEED", 1);
    // The end is excluded, so 1 and 6 give the seeds 1 to 6.
    return testing::Range(first, first + NumberFromEnvironment("TESSALY_SEEDS", 6));
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomPlayTest, Seeds(), testing::PrintToStringParamName());

}  // namespace

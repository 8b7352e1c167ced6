#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace platform {

/// The leaderboards and achievements that a real service would have been set up with. Names and goals are
/// terms.
struct GamesCatalogue {
    struct Leaderboard {
        std::string id;
        std::string name;
        /// Shown while the board has no score: what the game reports to it.
        std::string empty;
        engine::Picture icon;

        void Describe(engine::Fields& fields) {
            fields("id", id)("name", name)("empty", empty)("icon", icon);
        }
    };

    struct Achievement {
        std::string id;
        std::string name;
        /// Its "{0}" is the target.
        std::string goal;
        int target = 1;
        /// Reached in steps, rather than unlocked at once.
        bool counted = false;
        engine::Picture icon;

        void Describe(engine::Fields& fields) {
            fields("id", id)("name", name)("goal", goal)("target", target)("counted", counted)("icon", icon);
        }
    };

    std::vector<Leaderboard> leaderboards;
    std::vector<Achievement> achievements;

    void Describe(engine::Fields& fields) {
        fields("leaderboards", leaderboards)("achievements", achievements);
    }
};

}  // namespace platform

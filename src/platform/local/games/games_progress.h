#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"

namespace platform {

/// The local player's scores and achievement steps.
class GamesProgress {
public:
    struct Entry {
        std::int64_t score = 0;
        engine::DateTime day;
    };

    static constexpr size_t ENTRIES_KEPT = 5;

    /// A damaged text gives a fresh start.
    static GamesProgress FromJson(std::string_view text);
    std::string ToJson() const;

    /// The best score of each of the best days, highest first.
    std::vector<Entry> Scores(const std::string& leaderboard) const;
    void AddScore(const std::string& leaderboard, std::int64_t score, engine::DateTime day);

    int Steps(const std::string& achievement) const;
    void SetSteps(const std::string& achievement, int steps) { _steps[achievement] = steps; }

private:
    std::map<std::string, std::vector<Entry>> _scores;
    std::map<std::string, int> _steps;
};

}  // namespace platform

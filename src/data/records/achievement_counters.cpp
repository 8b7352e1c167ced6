/*
 * Passes each growth of a counter on to a group of achievements that share it, and logs how far
 * each has come. The public functions supply the fixed groups and Report does the work, except for
 * daily wins, which go straight to the service.
 */
#include "data/records/achievement_counters.h"

#include <initializer_list>

#include "core/log/game_log.h"
#include "data/links.h"

namespace Kavrin::AchievementCounters {
namespace {

// `id` goes to the service and `name` to the logs; `target` is compared here and not sent.
struct Achievement {
    std::string_view id;
    std::string_view name;
    int target;
};

// `achievements` ascend by target.
void Report(std::initializer_list<Achievement> achievements, int added, int total) {
    std::string_view highest;
    for (const auto& [id, name, target] : achievements) {
        // The service is sent the growth, not the total, so reporting the same growth twice would
        // count it twice. Achievements whose target is already reached are sent it too.
        ServicesLink::Get().IncrementAchievement(id, added);
        GameLog::LogC(engine::Format("[@Jorn - Achievement]: Achievement Progress - {0}: {1}/{2}", name,
                                     total, target));
        // The last match wins, which is why the order matters: 520 gems reach 50, 200 and 500, and
        // "Gem Connoisseur" is logged. It is logged again at later reports until 1000 is reached.
        if (total >= target) highest = name;
    }
    if (!highest.empty())
        GameLog::LogE(engine::Format("[@Jorn - Achievement]: Achievement Unlocked - {0}", highest));
}

}  // namespace

void ReportGems(int added, int total) {
    Report({{"treasure_seeker", "Treasure Seeker", 50},
            {"gem_hunter", "Gem Hunter", 200},
            {"gem_connoisseur", "Gem Connoisseur", 500},
            {"gem_lord", "Gem Lord", 1000}},
           added, total);
}

void ReportJourneyScore(int added, int total) {
    Report({{"wise_handler", "Wise Handler", 1500},
            {"prodigy", "Prodigy", 3000},
            {"hunter_score", "Hunter Score", 5000},
            {"fame_hunter", "Fame Hunter", 10000}},
           added, total);
}

void ReportBlocks(int added, int total) {
    Report({{"farmer", "Farmer", 5},
            {"forager", "Forager", 15},
            {"bush_hunter", "Bush Hunter", 30},
            {"bush_master", "Bush Master", 50},
            {"king_of_bushes", "King of Bushes", 100}},
           added, total);
}

void ReportDailyDay(int total) {
    GameLog::LogC(engine::Format("[@Jorn - PGS]: Updated number of days user completed daily => {0}", total));
    // Each call counts as one day, whatever `total` says, so it must come once per day won.
    ServicesLink::Get().IncrementAchievement("daily_week", 1);
    ServicesLink::Get().IncrementAchievement("daily_month", 1);
}

}  // namespace Kavrin::AchievementCounters

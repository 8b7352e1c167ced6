#pragma once

#include <array>

#include "services/games/achievements.h"
#include "services/games/leaderboards.h"

/// Every achievement and leaderboard key, for a games service that needs them registered.
struct AGKConstants {
    static constexpr std::array ACHIEVEMENTS{
        Achievements::SCORE_5000,   Achievements::SCORE_9000,      Achievements::CLASSIC_STAGE_3,
        Achievements::STAGE_STREAK, Achievements::NO_HINT_STREAK,  Achievements::RIDDLE_MASTER,
        Achievements::JOURNEY_1,    Achievements::JOURNEY_2,       Achievements::JOURNEY_5,
        Achievements::DAILY_WEEK,   Achievements::DAILY_MONTH,     Achievements::TREASURE_SEEKER,
        Achievements::GEM_HUNTER,   Achievements::GEM_CONNOISSEUR, Achievements::GEM_LORD,
        Achievements::WISE_HANDLER, Achievements::PRODIGY,         Achievements::HUNTER_SCORE,
        Achievements::FAME_HUNTER,  Achievements::FARMER,          Achievements::FORAGER,
        Achievements::BUSH_HUNTER,  Achievements::BUSH_MASTER,     Achievements::KING_OF_BUSHES,
    };
    static constexpr std::array LEADERBOARDS{Leaderboards::HIGHEST_SCORE, Leaderboards::HIGHEST_STAGE};
};

/// The place for such a service's callbacks. The local one has none.
class AGKHandler {};

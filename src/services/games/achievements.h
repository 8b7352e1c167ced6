/*
 * Lists the achievement ids and declares the two calls that report them. The first group goes with
 * Unlock, the second with Increment. An id must stay equal to its entry in the catalogue, so
 * change both together.
 */
#pragma once

#include <string_view>

/// The game's achievements at the games service. Their names, targets and icons are in
/// assets/GameAssets/GamesCatalogue.json, under the same ids.
namespace Achievements {

// Unlocked at once.
inline constexpr std::string_view SCORE_5000 = "score_5000";
// The number is part of the id; nothing here compares a score with it.
inline constexpr std::string_view SCORE_9000 = "score_9000";
inline constexpr std::string_view CLASSIC_STAGE_3 = "classic_stage_3";
inline constexpr std::string_view STAGE_STREAK = "stage_streak";
inline constexpr std::string_view NO_HINT_STREAK = "no_hint_streak";
inline constexpr std::string_view RIDDLE_MASTER = "riddle_master";
inline constexpr std::string_view JOURNEY_1 = "journey_1";
inline constexpr std::string_view JOURNEY_2 = "journey_2";
// A text built from "journey_" and a number matches a constant for 1, 2 and 5, but not for 3 or 4.
inline constexpr std::string_view JOURNEY_5 = "journey_5";

// Counted in steps.
inline constexpr std::string_view DAILY_WEEK = "daily_week";
// Increment takes one id, so progress towards several achievements needs a call for each.
inline constexpr std::string_view DAILY_MONTH = "daily_month";
inline constexpr std::string_view TREASURE_SEEKER = "treasure_seeker";
inline constexpr std::string_view GEM_HUNTER = "gem_hunter";
inline constexpr std::string_view GEM_CONNOISSEUR = "gem_connoisseur";
inline constexpr std::string_view GEM_LORD = "gem_lord";
inline constexpr std::string_view WISE_HANDLER = "wise_handler";
inline constexpr std::string_view PRODIGY = "prodigy";
inline constexpr std::string_view HUNTER_SCORE = "hunter_score";
inline constexpr std::string_view FAME_HUNTER = "fame_hunter";
inline constexpr std::string_view FARMER = "farmer";
inline constexpr std::string_view FORAGER = "forager";
inline constexpr std::string_view BUSH_HUNTER = "bush_hunter";
inline constexpr std::string_view BUSH_MASTER = "bush_master";
inline constexpr std::string_view KING_OF_BUSHES = "king_of_bushes";

/// Both are fire and forget.
void Unlock(std::string_view id);
// steps is passed on as given, zero included.
void Increment(std::string_view id, int steps);

}  // namespace Achievements

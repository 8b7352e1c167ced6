#pragma once

#include <string_view>

/// The names of the footer tabs, as layouts, the profile and analytics spell them.
namespace TabDefines {

inline constexpr std::string_view TabHome = "Home";
inline constexpr std::string_view TabJourney = "Journey";
inline constexpr std::string_view TabDaily = "Daily";
inline constexpr std::string_view TabScore = "Score";
/// Not a tab: stored in the profile, it asks for the journey tab opened on its event page.
inline constexpr std::string_view TabEvent = "TabEvent";

}  // namespace TabDefines

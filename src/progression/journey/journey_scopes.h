#pragma once

/// The scopes of the event bus through which the components of the Journey tab reach one another.
namespace JourneyScopes {

inline constexpr const char* SETUP_JOURNEY = "SetupJourney";
inline constexpr const char* SET_TEXT_JOURNEY = "SetTextJourney";
inline constexpr const char* MOVE_TIME_REMAIN = "MoveTimeRemain";
inline constexpr const char* KILL_SEQ = "KillSeq";
inline constexpr const char* OPEN_AWARDS = "OnClickTapAward";
inline constexpr const char* OPEN_MAP = "OnClickTapMap";
inline constexpr const char* DESTROY_RIBBON = "DestroyRibbon";

}  // namespace JourneyScopes

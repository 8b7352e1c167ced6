#pragma once

class GameWorld;
class ZoGameBoardLogic;
class ZoGameBoardUI;
class GemCollector;
namespace Kavrin::Themes {
struct ThemeDataSO;
}

/// What the presentation looks up about the game being played.
namespace Play {

// Scopes of the event bus.
inline constexpr const char* UPDATE_THEME = "UpdateTheme";
inline constexpr const char* START_GEM_MODE = "StartGemMode";
inline constexpr const char* SET_EMPTY_GEM = "SetEmptyGem";
inline constexpr const char* PLAY_GEM_PARTICLE = "playGemPartical";
inline constexpr const char* DISABLE_TUTORIAL_SCROLL = "DisableTutorialScroll";
inline constexpr const char* SET_FALSE_FLAG_CONTENT = "SetFalseFlagContent";

/// Null when no game is on screen.
const ZoGameBoardLogic* Rules();
GameWorld* World();
ZoGameBoardUI* Board();

bool IsDaily();
/// The day is won, and its dialog is about to open or still open.
bool IsDailyWon();
/// What wins the day being played; 0 when there is no such day.
int DailyTarget();

const Kavrin::Themes::ThemeDataSO& Theme();
/// An empty set when there is none, so that callers need not test.
const GemCollector& Gems();
/// The picture in Gems() that a gem type has in this level, and the reverse.
int GemPictureOf(int gemType);
int GemTypeOf(int picture);

/// Lowers the input blocker at the end of an animation, unless the game flow is holding it up.
void ReleaseInputBlocker();

}  // namespace Play

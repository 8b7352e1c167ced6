#pragma once

/// Opens the games service's own screens, signing the player in first when need be. The return-to-app
/// interstitial is held back for the visit, and let through again 5 s after a failure.
namespace GamesServiceScreens {

void OpenLeaderboard();
void OpenAchievements();

}  // namespace GamesServiceScreens

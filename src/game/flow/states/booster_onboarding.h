#pragma once

class InGameHUD;

/// Teaches a player who has used fewer than two add-rows to press Hint, and then Add, when no pair is left.
namespace BoosterOnboarding {

// The values of the profile's checkBooster.
inline constexpr int NO_TIP = 0;
inline constexpr int ADD_USED = 1;
inline constexpr int TIP_SHOWN = 2;
inline constexpr int ADD_USED_AFTER_TIP = 3;

bool IsActive();
/// Takes the tip bubble and the hand away.
void OnAddPressed(InGameHUD& hud);
/// The add-row left no pair: the hand goes back to Hint.
void OnStillNoPair(InGameHUD& hud);
/// Hint found nothing: the tip bubble shows and the hand moves to Add.
void CheckHandHint(InGameHUD& hud, bool isStageClear);

}  // namespace BoosterOnboarding

/*
 * Switches the panel between its two faces according to the player's profile, as it stands at the
 * moment of Refresh.
 */
#include "progression/journey/awards/awards_locked_panel.h"

#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(AwardsLockedPanel);

void AwardsLockedPanel::Describe(engine::Fields& fields) {
    fields("_content", _content)("_imgAwardsIcon", _imgAwardsIcon)("_imgLockedIcon", _imgLockedIcon);
    fields("_btnPlayAtAward", _btnPlayAtAward);
}

void AwardsLockedPanel::Refresh() {
    const auto& profile = Kavrin::UserProfileData::Ins();
    // Completing all journeys locks the panel again, although the journeys themselves remain
    // unlocked.
    const bool playable = profile.isUnlockJourney && !profile.allJourneysCompleted;
    _content->SetTerm(playable ? "TXT_CONTENT_AWARDS" : "TXT_A_NEW_JOURNEY_WBAS!");
    _imgAwardsIcon->SetActive(playable);
    _imgLockedIcon->SetActive(!playable);
    _btnPlayAtAward->SetActive(playable);
}

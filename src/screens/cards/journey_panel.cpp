/*
 * Fills the current journey's card with its title, look, picture and time left, and opens the
 * journey tab from it. LookOf picks the look, either the journey's own or a default from the
 * journey controller. UpdateJourney ends in UpdateTimer, which can also be called alone to renew
 * the time. Without a current journey both return early and the card keeps what it showed.
 */
#include "screens/cards/journey_panel.h"

#include "data/content/journey.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/ui/label.h"
#include "progression/journey/journey_controller.h"
#include "screens/home/portal_screen_object.h"
#include "screens/language/texts.h"
#include "screens/tabs/tab_defines.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

REGISTER_COMPONENT(JourneyPanel);

namespace {

/// A journey that brings no card art takes the default of its index, or else the last default.
const JourneyShortcutAsset& LookOf(const JourneyLevelData& journey, int index) {
    const JourneyShortcutAsset& own = journey.journeyAsset.JourneyShortcutAsset;
    const JourneyController* controller = JourneyController::Ins();
    if (own.IsValid() || !controller || controller->DefaultHomeJourneyAssetList.Data.empty()) return own;
    const auto& defaults = controller->DefaultHomeJourneyAssetList.Data;
    // An index past the end is held to the last default: with three defaults, index 5 gives
    // element 2. A negative index becomes a huge unsigned number and ends there too.
    return defaults[std::min(static_cast<size_t>(index), defaults.size() - 1)].AssetData;
}

}  // namespace

void JourneyPanel::UpdateJourney() {
    const auto& profile = Kavrin::UserProfileData::Ins();
    const JourneyLevelData* journey = Journey::Ins().Current();
    if (!journey) return;

    txtTitle->SetText(ShortenTitle(journey->GetTitle(false)));
    const JourneyShortcutAsset& look = LookOf(*journey, profile.currentJourneyEvent);
    ShowLook(look);
    imgDecor->SetPicture(look.CustomPicture ? look.CustomPicture : journey->journeyAsset.unlockingThemeImage);
    // ShowLook has just placed the picture at the look's position; a custom picture goes to the
    // zero position instead, so this must stay after it.
    if (look.CustomPicture) imgDecor->GetNode().SetAnchoredPosition({0, 0});
    UpdateTimer();
}

void JourneyPanel::UpdateTimer() {
    const auto& profile = Kavrin::UserProfileData::Ins();
    if (!Journey::Ins().Current()) return;
    if (Journey::Ins().IsUnlimitedTime(profile.currentJourneyEvent)) {
        txtTimer->SetText(FormatTerm("TXT_TIME_UNLIMITED"));
    } else {
        ShowTimeLeft(profile.GetTimeJourneyRemainShown());
    }
}

void JourneyPanel::Join() {
    const JourneyLevelData* journey = Journey::Ins().Current();
    // An empty name, as when there is no current journey, skips the log entry but not the tab.
    if (const std::string name = journey ? journey->GetTitleForTracking() : ""; !name.empty()) {
        FirebaseAnalyticsController::LogEventParams(TrackingDefines::JOURNEY_JOIN_HOME, {{"name", name}});
    }
    if (PortalScreenObject* home = PortalScreenObject::Ins()) home->ShowTab(TabDefines::TabJourney);
}

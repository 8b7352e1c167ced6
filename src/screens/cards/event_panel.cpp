/*
 * Fills the special event's card and opens the journey tab from it. Both updates read the event
 * afresh from the remote configuration and look up its content by id; without content they leave
 * the card as it stands. UpdateTimer rewrites only the time left.
 */
#include "screens/cards/event_panel.h"

#include "core/events/event_dispatch.h"
#include "data/config/remote_config.h"
#include "data/config/special_event.h"
#include "data/content/game_defines_data.h"
#include "engine/draw/image.h"
#include "engine/layout/binding.h"
#include "engine/ui/label.h"
#include "screens/home/portal_screen_object.h"
#include "screens/tabs/tab_defines.h"

REGISTER_COMPONENT(EventPanel);

void EventPanel::UpdateEvent() {
    auto& event = Sorbel::RemoteConfig::GetValue<Kavrin::SpecialEvent>("SpecialEvent");
    const SpecialEventData* content = Kavrin::GameDefinesData::Ins().GetSpecialEventData(event.EventID);
    if (!content) return;

    txtTitle->SetText(ShortenTitle(content->GetTitle()));
    ShowTitleColors(content->TitleMaterial.color, content->TitleMaterial.outline);
    if (content->JourneyLevelData) {
        const JourneyAsset& art = content->JourneyLevelData->journeyAsset;
        imgDecor->SetPicture(art.unlockingThemeImage);
        // Has to follow ShowTitleColors: a valid shortcut asset replaces the title colours set
        // above, while an invalid one leaves them.
        if (art.JourneyShortcutAsset.IsValid()) ShowLook(art.JourneyShortcutAsset);
    }
    ShowTimeLeft(event.GetTimeRemain());
}

void EventPanel::UpdateTimer() {
    auto& event = Sorbel::RemoteConfig::GetValue<Kavrin::SpecialEvent>("SpecialEvent");
    if (Kavrin::GameDefinesData::Ins().GetSpecialEventData(event.EventID))
        ShowTimeLeft(event.GetTimeRemain());
}

void EventPanel::Join() {
    if (PortalScreenObject* home = PortalScreenObject::Ins()) home->ShowTab(TabDefines::TabJourney);
    Kavrin::EventDispatch::RaiseEvent(Kavrin::EventDefines::CLICK_TAB_EVENT);
}

/*
 * Shows the closed gate of a coming event and a title with the time until it starts. Setup keeps
 * the event's content, so that later time updates and changes of language can rebuild the title
 * without being given it again. The gate picture itself is switched by the ad handler's callbacks.
 */
#include "progression/events/coming_soon_event.h"

#include "core/utils/game_utils.h"
#include "data/content/special_event_data.h"
#include "engine/layout/binding.h"
#include "progression/common/term_text.h"
#include "progression/events/special_event_manager.h"
#include "screens/language/panel_change_language.h"
#include "services/ads/in_game/ads_object_visibility_handler.h"
#include "services/ads/in_game/gadsme_manager.h"

REGISTER_COMPONENT(ComingSoonEvent);

void ComingSoonEvent::Describe(engine::Fields& fields) {
    fields("_txtTitleCommingSoon", _txtTitleCommingSoon)("_gate", _gate);
    fields("_adsObjectVisibilityHandler", _adsObjectVisibilityHandler);
}

void ComingSoonEvent::OnCreate() {
    _adsObjectVisibilityHandler->OnShowImage = [this] { _gate->SetEnabled(true); };
    _adsObjectVisibilityHandler->OnHideImage = [this] { _gate->SetEnabled(false); };
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] {
        // The time is asked for afresh, as the one given to Setup has since run down. Once no
        // event is coming, the text is left alone.
        if (const auto timeLeft = SpecialEventManager::IsInComingSoon()) ShowTimeLeft(*timeLeft);
    });
}

void ComingSoonEvent::Setup(const SpecialEventData& content, engine::TimeSpan timeLeft) {
    // Only a pointer is kept, so the content must outlive its use here.
    _eventData = &content;
    SetTitle(content.GetTitle(), timeLeft);
    // The gate's picture is the second in the list; with fewer than two, the present picture
    // stays.
    if (content.Gate.size() > 1) _gate->SetPicture(content.Gate[1]);
    SetGadsmeToBeUpdated(true);
}

void ComingSoonEvent::ShowTimeLeft(engine::TimeSpan timeLeft) {
    if (_eventData) SetTitle(_eventData->GetTitle(), timeLeft);
}

void ComingSoonEvent::SetGadsmeToBeUpdated(bool update) {
    if (GadsmeManager::AdsAreOn()) _adsObjectVisibilityHandler->SetIsVisible(update);
}

void ComingSoonEvent::SetTitle(const std::string& title, engine::TimeSpan timeLeft) {
    // The text reads "starts in {1}": the time follows a preposition.
    _txtTitleCommingSoon->SetText(
        FormatTerm("TXT_EVENT_COMING_SOON", title,
                   GameUtils::ConvertToDayHours(timeLeft, GameUtils::CountPosition::AfterPreposition)));
}

/*
 * Dresses the gate at the head of a strip. A journey's gate gets its picture from outside through
 * SetPicture, and SetupGate only ever closes it; an event's gate takes its door from the remote
 * content. The picture window and the ad object are switched as a pair, so exactly one of them is
 * active after SetPicture or Close.
 */
#include "progression/journey/map/journey_decor_gate.h"

#include "core/events/event_dispatch.h"
#include "data/content/special_event_data.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "progression/events/special_event_manager.h"
#include "services/ads/in_game/gadsme_manager.h"

REGISTER_COMPONENT(JourneyDecorGate);

void JourneyDecorGate::Describe(engine::Fields& fields) {
    fields("imgLevel", _imgLevel)("imgDoor", _imgDoor)("_window", _window)("_gadsmeObject", _gadsmeObject);
    fields("gateType", _gateType);
}

void JourneyDecorGate::OnCreate() {
    // The gate may already be on screen when the last journey ends, so it has to close without
    // being built again.
    Kavrin::EventDispatch::AddEvent(
        *this, [this] { SetupGate(); }, Kavrin::EventDefines::COMPLETED_ALL_JOURNEY);
}

void JourneyDecorGate::SetupGate() {
    if (_gateType == Type::Event) {
        const SpecialEventData* event = SpecialEventManager::GetRemoteContent();
        if (event && !event->Gate.empty()) SetDoor(event->Gate.front());
        return;
    }
    const auto& profile = Kavrin::UserProfileData::Ins();
    // With a journey available nothing is touched, so a picture set before OnStart stays.
    if (!profile.isUnlockJourney || profile.allJourneysCompleted) Close();
}

void JourneyDecorGate::SetPicture(const engine::Picture& picture) {
    _imgLevel->SetPicture(picture);
    _window->SetActive(true);
    _gadsmeObject->SetActive(false);
}

void JourneyDecorGate::SetDoor(const engine::Picture& picture) {
    if (picture) _imgDoor->SetPicture(picture);
}

void JourneyDecorGate::Close() {
    const bool showsAd = GadsmeManager::AdsAreOn();
    _imgLevel->SetPicture({});
    _window->SetActive(!showsAd);
    _gadsmeObject->SetActive(showsAd);
}

#include "progression/journey/map/journey_decor_gate.h"

#include "engine/layout/binding.h"
#include "services/ads/in_game/gadsme_manager.h"

REGISTER_COMPONENT(JourneyDecorGate);

void JourneyDecorGate::Describe(engine::Fields& fields) {
    fields("imgLevel", _imgLevel)("imgDoor", _imgDoor)("_window", _window)("_gadsmeObject", _gadsmeObject);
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

/*
 * Creates the closing card from its prefab, wires its two buttons to the caller's actions and
 * shows it.
 */
#include "playable/tutorial/closing_card.h"

#include "engine/layout/binding.h"
#include "engine/layout/prefab.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace PlayableAds::Tutorial {

REGISTER_COMPONENT(ClosingCard);

void ClosingCard::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_btnPlay", _btnPlay)("_btnAgain", _btnAgain);
}

void ClosingCard::Open(engine::Action onPlay, engine::Action onAgain) {
    // A card found in the scene keeps its own actions, and the ones passed here are dropped.
    if (engine::Scene::Current().Find<ClosingCard>()) return;
    auto* card = engine::Prefab::Load("hd/playable/closing_card").Instantiate<ClosingCard>();
    if (!card) return;
    card->type = DialogType::CompleteTutorial;
    // The buttons are connected before the card shows, so a press finds its action in place.
    card->_btnPlay->OnClick.Connect(*card, std::move(onPlay));
    card->_btnAgain->OnClick.Connect(*card, std::move(onAgain));
    card->Init();
    card->Show(true);
}

}  // namespace PlayableAds::Tutorial

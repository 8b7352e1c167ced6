/*
 * Reads stored save text for the cheats and switches off nodes that carry CheatEnable.
 */
#include "core/debug/cheat_game.h"

#include "data/store/save_game.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(CheatEnable);

std::string CheatGame::GetSaveContent(const std::string& id) {
    // An empty name is answered without asking the store.
    return id.empty() ? std::string() : SaveGame::StoredText(id);
}

void CheatEnable::OnCreate() {
    GetNode().SetActive(false);
}

/*
 * Keeps saved boards as JSON text in the caller's list of slots, each found by a key that SlotKey
 * builds from one prefix and the kind of play or the mode. Deleting leaves the slot in the list
 * with empty text, so a board counts as saved by its text and not by its slot. Adding a slot and
 * deleting also write the whole profile through UserProfileData.
 */
#include "data/records/save_utils.h"

#include <algorithm>

#include "data/records/user_profile_data.h"
#include "data/store/record_fields.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "platform/untrusted_json.h"

namespace SaveUtils {
namespace {

using Kavrin::UserProfileData;

bool HoldsBoard(const Slots& slots, const std::string& key) {
    return std::ranges::any_of(slots, [&key](const SaveGameMode& slot) {
        return slot.mode == key && slot.save && !slot.save->empty();
    });
}

struct BoardBoosters {
    int numAdd = -1;

    void ListFields(RecordFields& field) { field(KEY_NUM_ADD, numAdd); }
};

}  // namespace

std::string SlotKey(GamePlay gamePlay) {
    return engine::Format("{0}{1}", KEY_GAMEPLAY, gamePlay);
}

std::string SlotKey(GameMode mode) {
    return engine::Format("{0}{1}", KEY_GAMEPLAY, mode);
}

void SaveGame(Slots& slots, std::string_view key, std::string json) {
    for (SaveGameMode& slot : slots) {
        if (slot.mode != key) continue;
        slot.save = std::move(json);
        return;
    }
    // Reached only when no slot had the key, so saving here never gives a key a second slot.
    slots.push_back({std::string(key), std::move(json)});
    UserProfileData::Ins().Save();
}

bool IsSaved(const Slots& slots, GamePlay gamePlay) {
    return HoldsBoard(slots, SlotKey(gamePlay));
}

bool IsSaved(const Slots& slots, GameMode mode) {
    return HoldsBoard(slots, SlotKey(mode));
}

void DeleteSave(Slots& slots, std::string_view key) {
    for (SaveGameMode& slot : slots) {
        // Runs before the emptying below, so the slot being deleted is still logged.
        if (slot.save != "") engine::LogInfo("@ilse: " + slot.mode.value_or("") + " has saved !");
        if (slot.mode == key) slot.save = "";
    }
    UserProfileData::Ins().Save();
}

void DeleteSave(Slots& slots, GamePlay gamePlay) {
    DeleteSave(slots, SlotKey(gamePlay));
}

void DeleteSave(Slots& slots, GameMode mode) {
    DeleteSave(slots, SlotKey(mode));
}

int GetNumAdd(GamePlay gamePlay) {
    BoardBoosters boosters;
    RecordFields::FromJson(UserProfileData::Ins().GetSaveGamePlay(SlotKey(gamePlay)), boosters);
    return boosters.numAdd;
}

std::optional<nlohmann::json> ParseToJObject(std::string_view text) {
    auto document = platform::ParseUntrustedJson(text);
    // Valid JSON such as [1] or 3 is dropped too, so a caller that gets a value can look up
    // members by name.
    if (document && !document->is_object()) document.reset();
    return document;
}

}  // namespace SaveUtils

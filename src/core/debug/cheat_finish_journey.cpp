/*
 * Counts taps on its node's button and, at the fifth, runs FinishJourney or FinishEvent as
 * _isCheatEvent selects. These write to the shared records and return a message, which the loading
 * dialog shows if it can be had.
 */
#include "core/debug/cheat_finish_journey.h"

#include "data/content/journey.h"
#include "data/defines.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "screens/dialogs/dialog_loading.h"
#include "screens/dialogs/dialog_manager.h"

namespace {

constexpr int TAPS_TO_CHEAT = 5;
constexpr float MESSAGE_SECONDS = 2;

// Both answer what to tell the tester.

const char* FinishJourney() {
    // Stays at 1 when the journey has no levels.
    Kavrin::UserProfileData::Ins().journeyLevelToPlay = std::max(Journey::Ins().LevelCount(), 1);
    Kavrin::Defines::Ins().LastTimeUnlockJourney = 0;
    return "Cheat go to last journey success!";
}

const char* FinishEvent() {
    auto& event = Kavrin::SpecialEventProfiler::Ins();
    if (!event.IsPlayingSpecialEvent()) return "Event is closing";
    // The index counts from 0: 10 levels give 8, and one or two levels give 0 rather than a
    // negative index.
    event.CurLevelPlaying = std::max(event.NumLevel - 2, 0);
    return "Cheat go to last event success!";
}

}  // namespace

REGISTER_COMPONENT(CheatFinishJourney);

void CheatFinishJourney::Describe(engine::Fields& fields) {
    fields("_isCheatEvent", _isCheatEvent);
}

void CheatFinishJourney::OnCreate() {
    // A node without a button gets one here.
    GetNode().GetOrAdd<engine::Button>().OnClick.Connect(*this, [this] { OnClick(); });
}

void CheatFinishJourney::OnClick() {
    if (++_countCheat < TAPS_TO_CHEAT) return;
    // Reset whatever the outcome, so even a closed event costs five new taps.
    _countCheat = 0;
    const char* message = _isCheatEvent ? FinishEvent() : FinishJourney();
    if (auto* dialog = DialogManager::Instance().GetDialog<DialogLoading>(DialogType::Loading)) {
        dialog->ShowWithDuration(message, MESSAGE_SECONDS);
    }
}

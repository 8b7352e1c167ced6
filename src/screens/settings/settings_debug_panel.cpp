/*
 * Three cheat buttons write straight into the shared game state: two set and clear the flag for
 * downloading all journeys, the clearing one also deleting the bundle file, and the third passes
 * the typed number to JumpToJourney. They are wired in every run; the runtime's debug flag then
 * decides whether the node is active.
 */
#include "screens/settings/settings_debug_panel.h"

#include <charconv>

#include "data/content/journey.h"
#include "data/defines.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/runtime.h"
#include "engine/ui/text_input.h"
#include "screens/dialogs/dialog_loading.h"
#include "screens/dialogs/dialog_manager.h"

REGISTER_COMPONENT(SettingsDebugPanel);

namespace {
constexpr float NOTICE_SECONDS = 2;
}

bool SettingsDebugPanel::JumpToJourney(std::string_view number) {
    int journey = 0;
    const char* const end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, journey);
    // The whole text must be a number: from_chars skips no spaces, and stop has to reach the end,
    // so "12a", " 3" and an empty field are refused. The profile is untouched at that point.
    if (error != std::errc() || stop != end || journey < 1 || journey > Journey::Ins().GetCountJourney())
        return false;

    auto& profile = Kavrin::UserProfileData::Ins();
    profile.journeyLevelToPlay = 1;
    // The text counts journeys from 1 and the profile from 0, so "3" stores 2, with play starting
    // at level 1.
    profile.currentJourneyEvent = journey - 1;
    return true;
}

void SettingsDebugPanel::Describe(engine::Fields& fields) {
    fields("_btnCheatFull", _btnCheatFull)("_btnCheatClear", _btnCheatClear);
    fields("_btnCheatJourney", _btnCheatJourney)("_inputFieldJourney", _inputFieldJourney);
}

void SettingsDebugPanel::OnCreate() {
    _btnCheatFull->OnClick.Connect(*this, [] { Kavrin::Defines::Ins().IsCheatDownloadAllJourney = true; });
    _btnCheatClear->OnClick.Connect(*this, [] {
        Kavrin::Defines::Ins().IsCheatDownloadAllJourney = false;
        Kavrin::JourneyAssetBundleManager::Instance().DeleteBundleFile();
    });
    _btnCheatJourney->OnClick.Connect(*this, [this] {
        if (!JumpToJourney(_inputFieldJourney->Text())) return;
        if (auto* loading = DialogManager::Instance().GetDialog<DialogLoading>(DialogType::Loading)) {
            loading->ShowWithDuration("Cheat go to journey success!", NOTICE_SECONDS);
        }
    });
    GetNode().SetActive(engine::Runtime::Current().debug);
}

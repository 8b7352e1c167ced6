/*
 * Applies a chosen language and keeps the picker's marks in step with it. An option hands itself
 * to SetLanguage, which updates the profile and Localization, moves the mark, refreshes the
 * settings button and then tells listeners. The profile's Language is the shared key:
 * OptionOfProfile matches it against the options to find the mark and the name to display.
 */
#include "screens/language/panel_change_language.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/time/time_utils.h"
#include "data/content/language_defines.h"
#include "data/records/user_profile_data.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "engine/locale/localization.h"
#include "engine/locale/placeholders.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/language/language_option.h"
#include "screens/settings/dialog_setting.h"

using Kavrin::UserProfileData;

REGISTER_COMPONENT(PanelChangeLanguage);

namespace {

// A type of its own gives this signal its own global instance; a bare Signal<> would be shared
// with other users of the same type.
struct LanguageEvents {
    engine::Signal<> changed;
};

}  // namespace

engine::Signal<>& PanelChangeLanguage::OnChangeLanguage() {
    return engine::Global<LanguageEvents>().changed;
}

std::string PanelChangeLanguage::FixRtlParentheses(std::string_view input) {
    return engine::UnmirrorPlaceholders(input);
}

void PanelChangeLanguage::Describe(engine::Fields& fields) {
    fields("_options", _options)("_btnBack", _btnBack);
}

void PanelChangeLanguage::OnCreate() {
    _btnBack->OnClick.Connect(*this, [this] {
        SoundManager::Instance().PlaySoundClick();
        SetOpen(false);
    });
}

void PanelChangeLanguage::SetLanguage(LanguageOption& option) {
    engine::LogInfo("Set language: " + option.Language);
    auto& profile = UserProfileData::Ins();
    auto& localization = engine::Global<engine::Localization>();
    if (localization.HasLanguage(option.Language)) {
        // Set before the settings button is updated, because GetCurrentDisplayingLanguage finds
        // the option through this value.
        profile.Language = option.Language;
        localization.SetLanguage(option.Language);
        MarkCurrent(option);
        if (auto* settings = DialogManager::Instance().GetDialog<DialogSetting>(DialogType::Setting)) {
            settings->UpdateLanguageButton(GetCurrentDisplayingLanguage());
        }
        // Raised once Localization has switched, so listeners such as ScoreTable lay out for the
        // new language.
        OnChangeLanguage()();
        Kavrin::EventDispatch::RaiseEvent(Kavrin::EventDefines::UPDATE_LANGUAGE);
    } else {
        ResetToDefault();
    }
    profile.lastLoginDate = Kavrin::TimeUtils::GetCurrentTime();
    profile.Save();
}

void PanelChangeLanguage::SetCurrentLanguageOnStart() {
    if (LanguageOption* option = OptionOfProfile()) MarkCurrent(*option);
}

std::string PanelChangeLanguage::GetCurrentDisplayingLanguage() const {
    const LanguageOption* option = OptionOfProfile();
    // When no option matches the profile, the English code is returned in place of a display name.
    return option ? option->DisplayName() : std::string(LanguageDefines::LANG_EN);
}

void PanelChangeLanguage::ResetToDefault() {
    UserProfileData::Ins().Language = LanguageDefines::LANG_EN;
    if (!_options.empty()) UnselectAllOtherLanguages(_options.front().Get());
}

// A null argument excludes nothing, so every option loses its mark.
void PanelChangeLanguage::UnselectAllOtherLanguages(const LanguageOption* excludedOption) {
    for (const auto& option : _options) {
        if (option.Get() != excludedOption) option->SetLanguageUnselected();
    }
}

void PanelChangeLanguage::SetOpen(bool open) {
    auto& group = GetNode().GetOrAdd<engine::CanvasGroup>();
    // Alpha alone only hides the panel. Its node stays active, so a closed picker must also stop
    // blocking the pointer, or it would swallow taps meant for the settings beneath.
    group.blocksPointer = open;
    group.SetAlpha(open ? 1 : 0);
}

LanguageOption* PanelChangeLanguage::OptionOfProfile() const {
    for (const auto& option : _options) {
        if (option->Language == UserProfileData::Ins().Language) return option.Get();
    }
    return nullptr;
}

void PanelChangeLanguage::MarkCurrent(LanguageOption& option) {
    option.SetLanguageSelected();
    CurrentOption = option;
    UnselectAllOtherLanguages(&option);
}

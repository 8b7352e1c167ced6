/*
 * Makes a node act as one language choice. A tap plays the click and passes this option to the
 * picker found among the node's parents, which does the actual change; outside a picker only the
 * sound plays.
 */
#include "screens/language/language_option.h"

#include "core/audio/sound_manager.h"
#include "engine/layout/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screens/language/panel_change_language.h"

REGISTER_COMPONENT(LanguageOption);

void LanguageOption::Describe(engine::Fields& fields) {
    fields("Language", Language)("_selectedMark", _selectedMark);
}

void LanguageOption::OnCreate() {
    GetNode().GetOrAdd<engine::Button>().OnClick.Connect(*this, [this] { ChangeIntoLanguage(); });
}

void LanguageOption::ChangeIntoLanguage() {
    SoundManager::Instance().PlaySoundClick();
    if (auto* panel = GetNode().GetInParents<PanelChangeLanguage>()) panel->SetLanguage(*this);
}

std::string LanguageOption::DisplayName() const {
    const auto* label = GetNode().GetInChildren<engine::Label>(engine::Search::All);
    // Without a label, the language's code stands in for its name.
    return label ? label->Text() : Language;
}

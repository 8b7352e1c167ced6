#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "screens/ui_fwd.h"

class LanguageOption;

/// The language picker inside the settings dialog. Its node stays active; it shows by its canvas group.
class PanelChangeLanguage : public engine::Component {
public:
    /// Raised after the player has chosen a language, also the current one.
    static engine::Signal<>& OnChangeLanguage();
    /// In a right-to-left language, turns mirrored placeholders ("}0{") into ordinary ones.
    static std::string FixRtlParentheses(std::string_view input);

    void SetLanguage(LanguageOption& option);
    /// Marks the option of the profile's language.
    void SetCurrentLanguageOnStart();
    /// The profile's language, as its own speakers call it.
    std::string GetCurrentDisplayingLanguage() const;
    void ResetToDefault();
    void UnselectAllOtherLanguages(const LanguageOption* excludedOption);
    void SetOpen(bool open);

    void Describe(engine::Fields& fields) override;

    engine::Handle<LanguageOption> CurrentOption;

protected:
    void OnCreate() override;

private:
    LanguageOption* OptionOfProfile() const;
    void MarkCurrent(LanguageOption& option);

    std::vector<engine::Handle<LanguageOption>> _options;
    engine::Handle<engine::Button> _btnBack;
};

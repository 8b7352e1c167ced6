/*
 * Declares a language choice that reports taps to the picker and shows or hides its mark when told
 * to.
 */
#pragma once

#include <string>

#include "engine/scene/node.h"

/// One language's button in the picker.
class LanguageOption : public engine::Component {
public:
    void ChangeIntoLanguage();
    void SetLanguageSelected() { _selectedMark->SetActive(true); }
    void SetLanguageUnselected() { _selectedMark->SetActive(false); }
    /// What the button reads.
    std::string DisplayName() const;

    void Describe(engine::Fields& fields) override;

    // Compared with the profile's Language, so both must be spelled alike.
    std::string Language;

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::Node> _selectedMark;
};

#pragma once

#include "engine/draw/image.h"
#include "engine/ui/label.h"

/// One month on the Trophies page: its trophy, name and days won.
class Trophy : public engine::Component {
public:
    void SwitchToMonth(int month, int year, int wins);
    void ChangeWinProgress(int wins, int month, int year);
    // Both show the lit trophy for a completed month, and the dark one for any other.
    void ChangeTrophy(int month, int year);
    void ChangeDisableTrophy(int month, int year) { ChangeTrophy(month, year); }
    /// As a term, the caption follows a change of language by itself.
    void ChangeText(const std::string& term) { _monthText->SetTerm(term); }

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Image> _trophy;
    engine::Handle<engine::Label> _monthText;
    engine::Handle<engine::Label> _dayWin;
};

/*
 * Fills the score labels from the profile, and lays the rows out again when the language changes.
 */
#include "screens/home/score_table.h"

#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "screens/language/panel_change_language.h"

REGISTER_COMPONENT(ScoreTable);

void ScoreTable::Describe(engine::Fields& fields) {
    fields("_scores", _scores)("bestStage", _bestStage);
}

void ScoreTable::OnCreate() {
    PanelChangeLanguage::OnChangeLanguage().Connect(*this, [this] { UpdateLayout(); });
}

void ScoreTable::Refresh() {
    auto& profile = Kavrin::UserProfileData::Ins();
    for (size_t period = 0; period < _scores.size(); ++period) {
        _scores[period]->SetText(std::to_string(profile.Score.at(period)));
    }
    // Raises the stored best but never lowers it: with 12 stored, a current stage of 9 keeps 12,
    // while 14 becomes the new best. Refreshing can therefore change the profile.
    profile.HighestClassicStage = std::max(profile.HighestClassicStage, profile.GetStage(GameMode::Classic));
    _bestStage->SetText(std::to_string(profile.HighestClassicStage));
}

void ScoreTable::UpdateLayout() {
    for (engine::LayoutGroup* row : GetNode().GetAllInChildren<engine::LayoutGroup>()) row->Arrange();
}

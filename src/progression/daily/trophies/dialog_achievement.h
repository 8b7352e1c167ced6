#pragma once

#include "engine/layout/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "progression/daily/trophies/trophy_view.h"
#include "screens/dialogs/base_dialog.h"

/// The trophies, a year at a time: the Daily tab's Trophies page, which also serves as a dialog.
class DialogAchievement : public BaseDialog {
public:
    /// Shows the present year.
    void SetupAtDaily();
    /// Shows the chosen year as the record has it now.
    void Setup();

    void Show(bool animation) override;
    void Init() override;
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    /// +1 for the next year, -1 for the one before.
    void TurnYear(int direction);
    void SetupView(TrophyView& view) const;
    engine::Handle<TrophyView> GetTrophyView();

    engine::Handle<engine::Button> _exitButton;
    engine::Handle<engine::Button> _nextYearButton;
    engine::Handle<engine::Button> _previousYearButton;
    engine::Handle<engine::Label> _yearText;
    engine::Prefab _trophyViewPrefab;
    engine::Handle<engine::Node> _trophyViewParent;
    /// The seconds that a year takes to slide.
    float _speed = 0.5f;

    std::shared_ptr<Pooling<TrophyView>> _trophyViewPool;
    engine::Handle<TrophyView> _currentTrophyView;
    engine::Sequence _slide;
    int _currentYear = 0;
};

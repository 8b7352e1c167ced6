#pragma once

#include <set>
#include <vector>

#include "engine/layout/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "progression/journey/awards/quarter.h"

class BadgeGroup;

/// The list of the Awards page: the badges won, a quarter at a time, the newest award on top.
class JourneyAwards : public engine::Component {
public:
    /// Shows a quarter, with the arrows that lead on from it.
    void Setup(Quarter quarter);
    void DisplayByQuarter(Quarter quarter);
    /// To the nearest quarter that has an award.
    void OnClick_NextQuarter();
    void OnClick_PrevQuarter();
    /// Lets the newest award of the quarter shine.
    void PlayAnimShining();
    void ScrollToTop();
    /// Today's quarter when it has an award, else the newest award's; false without any award.
    bool ShowTodaysQuarter();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void UpdateTitle();

    engine::Handle<engine::Button> _btnPreviousQuarter;
    engine::Handle<engine::Button> _btnNextQuarter;
    engine::Handle<engine::Label> _txtQuarterDisplay;
    engine::Handle<engine::ScrollView> _scrollView;
    engine::Prefab _objPrefabBadgeGroup;

    /// Those that have an award.
    std::set<Quarter> _quarters;
    Quarter _shown;
    /// In the order of the awards.
    std::vector<engine::Handle<BadgeGroup>> _badgeGroups;
};

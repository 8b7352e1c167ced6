#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}  // namespace engine

class AwardsLockedPanel;
class JourneyAwards;
class JourneyPages;
class JourneyTimer;
class UITabTransition;

/// The pages of the Journey tab: Map, Awards and Event.
enum class TabJourney { None = -1, Journey = 0, Reward = 1, Event = 2 };

/// Switches between the three pages of the Journey tab, and keeps the bars that choose them in step.
class JourneyTopHolderController : public engine::Component {
public:
    // With a slide.
    void OnClickTapMap();
    void OnClickTapAward();
    void OnClickTabEvent();
    // From outside the tab. The event page then also outlasts the next SetJourney.
    void ForceShowTabJourney();
    void ForceShowTabAward();
    void ForceShowTabEvent();
    /// The page set-up each time the tab is shown: back to the map, unless another page was asked for.
    void SetJourney();
    /// Slides the awards away as the tab is left.
    void MoveAwardToRight(float duration);

    /// Shows the bar with the Event entry, or the one without.
    void SetEventEntry(bool available);
    /// The bar on show.
    UITabTransition& GetTabTransition() const;
    TabJourney GetCurTab() const { return _curTab; }
    bool IsOnMapPage() const { return _curTab == TabJourney::Journey; }
    engine::Node& GetTabNormal() const;
    engine::Node& GetTabEvent() const;
    engine::Node& GetTabAward() const;
    /// The page's heading, which the bar's highlight carries: Map, Awards or Event. A label of a term, it
    /// follows the language by itself.
    engine::Label& TxtMain() const;

    /// One tick of the journey's timer.
    void UpdateRemainingTime();
    /// The running journey as it stands now, as the map shows it when entered: its time left, the minute
    /// tick of its last day, and its time-out; or the "Journey over" of a time-out noticed before. False
    /// while the awards page on show keeps the tick stopped, or a dialog on show holds that dialog back.
    bool ShowStateForNow();
    /// The label again, without the tick.
    void ShowTimeLeft();
    /// The awards list on the quarter that a start of the game on this day shows.
    void ShowTodaysAwards();
    /// Stops the minute tick, and whatever moves the label.
    void KillSeq();
    /// Does nothing: the map puts the label under the level to play.
    void ResetTimeRemainPos() {}
    void CheckStatusAwards();
    void PlayAnimShining();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickBar(int index);
    bool HasEventEntry() const;
    /// Records the page and moves the bar to it. Answers the page that was shown before.
    TabJourney SetTab(TabJourney page, float duration);
    void MoveTimeRemain();

    engine::Handle<UITabTransition> _uiTabTransition;
    engine::Handle<UITabTransition> _uiTabTransitionEvent;
    engine::Handle<JourneyPages> _pages;
    engine::Handle<JourneyAwards> _journeyAwardsTab;
    engine::Handle<AwardsLockedPanel> _awardLockedTab;
    engine::Handle<JourneyTimer> _timer;

    TabJourney _curTab = TabJourney::Journey;
    TabJourney _forceShowTabJourney = TabJourney::Journey;
};

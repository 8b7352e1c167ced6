#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "screens/cards/journey_panel.h"

class DailyPanel;
class EventPanel;

/// The strip of home cards: decides which of them show, and scales and scrolls by their number.
class FeaturePanel : public engine::Component {
public:
    static constexpr float SINGLE_CONTENT_SCALE = 1;
    static constexpr float DOUBLE_CONTENT_SCALE = 0.9f;
    static constexpr float TRIPLE_CONTENT_SCALE = 0.85f;

    void UpdateVisibility();
    /// The journey's and the event's card refreshed, then the visibility, as when the home screen is built.
    void SetUpCards();
    /// The times left of the journey's and the event's cards again, leaving the strip where it is.
    void ShowTimesLeft();
    JourneyPanel& GetJourneyPanel() const { return *_journeyPanel; }

    void Describe(engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateVisibility(); }

private:
    void UpdateContentScale(size_t cards);
    /// Gives all titles the size to which the daily card's has had to shrink.
    void SyncTitleSizes();

    engine::Handle<DailyPanel> _dailyPanel;
    engine::Handle<EventPanel> _eventPanel;
    engine::Handle<JourneyPanel> _journeyPanel;
    engine::Handle<engine::ScrollView> _scrollRect;
    /// The margins of a strip that scrolls.
    std::vector<engine::Handle<engine::Node>> _emptyObjects;
};

#pragma once

#include "engine/scene/component.h"

class EventScrollView;

/// Slides the pages of the Journey tab. They lie side by side, Event to the left of Map and Awards to its
/// right; the Awards page is either the list or, before the first badge, the locked panel.
class JourneyPages : public engine::Component {
public:
    static constexpr float SLIDE_SECONDS = 0.5f;

    void MoveMapToLeft();
    void MoveMapToRight(float duration);
    void MoveMapToCenter(bool fromLeft, float duration);

    void MoveAwardToCenter();
    void MoveAwardToRight(float duration);
    void MoveAwardLockToCenter();
    void MoveAwardLockToRight(float duration);

    void MoveEventToCenter(float duration);
    void MoveEventToLeft(float duration);

    void Describe(engine::Fields& fields) override;

private:
    engine::Handle<engine::Node> _panelMap;
    engine::Handle<engine::Node> _groupBadge;
    engine::Handle<engine::Node> _awardLockedTab;
    engine::Handle<EventScrollView> _specialEventTab;
};

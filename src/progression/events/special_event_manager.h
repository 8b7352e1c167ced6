#pragma once

#include <optional>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

class EventScrollView;
class JourneyTopHolderController;
struct SpecialEventData;
namespace Kavrin {
class SpecialEvent;
}

/// Turns the remotely configured event and the player's event record into decisions: whether the Journey
/// tab has an Event page and what it shows, and when the event starts, is reminded of and ends.
class SpecialEventManager : public engine::Component {
public:
    /// How far the player has got with the dialog of an event that is over.
    enum class StateEndEvent { None, Ending, MovingToAward, Ended };

    /// Null while there is no home screen.
    static SpecialEventManager* Ins();

    /// The remote value, with its dates read.
    static Kavrin::SpecialEvent& GetSpecialEvent();
    /// The content that it names, or null.
    static const SpecialEventData* GetRemoteContent();
    static bool IsInDateEvent();
    /// The time until the start, while that is at most 15 days away.
    static std::optional<engine::TimeSpan> IsInComingSoon();
    /// The started event, seen open in this run, with the clock set back before its start: it shows its
    /// gate, as to a player who has not started it, and keeps the player's progress for when the start has
    /// come again.
    static bool IsStartedEventToCome();
    /// The started event is over, and its end is yet to be told.
    static bool IsStartedEventOver();
    /// A dialog or a badge of the journeys is up, on which the event's announcement must not stack.
    static bool IsShowingDialogJourney();

    /// Refreshes the page and the tab's Event entry.
    void CheckEvent(bool isJustFromTutorial);
    void CheckUnlockJourney();
    /// Announces and starts the event when it is due; reminds of one that is running.
    void CheckStartEvent();
    /// The configured event is open, may start, and has not been started.
    static bool IsStartDue();
    /// True when the once-a-day reminder was shown.
    bool CheckShowDialogRemindUnlockEvent();
    /// Ends the started event if it is over, and answers whether it did.
    bool CheckEndEvent(bool withDialog, const engine::Action& onEnd = {});
    void ShowDialogEventCompleted(std::string_view eventId);
    /// Stops the started event without a word when the remote value is no longer valid.
    void CheckInvalidEvent();
    void StopEvent();
    void CheckUpdateGadsAds();

    bool IsEndingEvent() const { return _stateEndJourney == StateEndEvent::Ending; }
    bool IsMovingToAward() const { return _stateEndJourney == StateEndEvent::MovingToAward; }
    void SetEventState(StateEndEvent state) { _stateEndJourney = state; }

    /// Runs `step` now or, while the dialog of an ended event is up, after what already waits for that.
    void AfterEndDialog(engine::Action step);
    // Each runs its action below, once.
    void CheckCallShowDialogUnlockJourney();
    void CheckShowDialogEndEvent();

    EventScrollView& GetEventScrollView() const;
    void Describe(engine::Fields& fields) override;

    /// The step of the journeys that waits for the dialog of an ended event.
    engine::Action OnShowDialogUnlockJourney;
    /// What waits for a journey's dialog to go.
    engine::Action OnCheckShowDialogEndEvent;

private:
    /// Whether the Journey tab has its Event entry.
    enum class SpecialEventStateE { Locked, Unlock };

    /// Fills the page with the started event's levels or the next event's gate; false when there is neither.
    bool ShowPage();

    engine::Handle<EventScrollView> _eventScrollView;
    engine::Handle<JourneyTopHolderController> _topHolder;
    SpecialEventStateE _specialEventStateE = SpecialEventStateE::Locked;
    StateEndEvent _stateEndJourney = StateEndEvent::None;
};

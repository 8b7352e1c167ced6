#pragma once

#include <vector>

#include "data/content/journey_asset.h"
#include "engine/base/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

class BadgeFlight;
class JourneyMap;
class JourneyTopHolderController;
class SpecialEventManager;
class Tab;
namespace engine {
class Button;
class Label;
}  // namespace engine

/// The root of the Journey tab. It decides where the player stands among the journeys and when the next
/// one begins, and has the map, the timer and the dialogs show it. It is rebuilt with the home screen:
/// what must outlast a game is in Journey and in the records.
class JourneyController : public engine::Component {
public:
    /// Null while there is no home screen.
    static JourneyController* Ins();

    /// Builds the map for the present state: locked, open or all completed.
    void Setup();
    void ClearCurrentJourney();
    /// Closes the current journey and opens the next, or ends all journeys after the last.
    void MoveToNextJourney();
    /// The second half of that move: the next journey's map, announcement, timer and notifications.
    void ShowUnlockJourneyDialog();
    /// Shows that no journey is left, or moves on if one has arrived.
    void SetIfAllJourneyEnded();
    void CheckResetJourneyFlags();

    /// Announces a journey that has been unlocked but not yet announced.
    void CheckShowUnlockJourney(engine::Action onPlay = {});
    /// The announcement of the journey just moved to, and the once-a-day reminder.
    void ShowDialogUnlockJourney();
    void ShowDialogRemindUnlockJourney();
    /// Leads to the event page when an event link opened the game before the event has begun.
    void CheckShowEventComingSoon();

    /// A journey's end is fixed the first time this runs for it.
    void StartTimer();
    void ResetTimeRemain();
    void UpdateRemainingTime();
    /// Stops every animation of the remaining-time marker.
    void KillTimeRemain();

    /// Lift and raise the blockers over the page and the footer.
    void EnableTouch();
    void DisableTouch();

    /// Shows the step from the level just won to the next.
    void PlayEffectMoveNextLevel();
    /// The sequences after the last badge of a journey, and of an event. Start them on this component.
    engine::Routine CompleteJourney();
    engine::Routine CompleteSpecialEvent();

    // The map's operations that the home screen and its footer use; see JourneyMap.
    void SetUpLevelHeads();
    void SetupFillLevelComplete();
    void SetLastScrollPosition();
    void PlayEffectScrollToCurrentLevel(float duration, engine::Action onCompleted = {},
                                        bool scrollToBadge = false);

    /// The footer calls it each time the tab is shown. Nothing needs doing then.
    void OnTabShowed() {}

    JourneyMap& Map() const;
    const BadgeFlight& Flight() const;
    bool IsMovingBadge() const;

    void Describe(engine::Fields& fields) override;

    engine::Handle<JourneyTopHolderController> topHolderController;
    /// The home card's art for journeys that bring none.
    JourneyShortcutAssetListSO DefaultHomeJourneyAssetList;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void BindPlayButtons();
    void UpdatePlayLabels();
    void ResumeInterruptedSequence(bool outOfTime);
    void GreetFirstVisit(bool outOfTime);
    void BuildMap();

    engine::Handle<Tab> _tab;
    engine::Handle<JourneyMap> _map;
    engine::Handle<BadgeFlight> _flight;
    engine::Handle<SpecialEventManager> _eventManager;
    engine::Handle<engine::Node> _imgTouch;
    std::vector<engine::Handle<engine::Button>> _playButtons;
    std::vector<engine::Handle<engine::Label>> _playLabels;
};

#pragma once

#include <vector>

#include "engine/assets/picture.h"
#include "engine/routine/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

class JourneyEndRibbon;
class JourneyLevel;
class LevelStrip;
struct LevelData;

/// The Map page: a view of the player's place in the current journey. Levels count from 1 here.
class JourneyMap : public engine::Component {
public:
    /// Builds the strip of the current journey: its levels when `open`, else locked nodes and the notice
    /// of what unlocks them.
    void SetJourneyLevel(bool open);
    void ShowAllJourneysEnded();
    void Clear();

    /// Gives every node the look that the player's progress calls for.
    void SetUpLevelHeads();
    /// Fills the links and markers up to the level to play.
    void SetupFillLevelComplete();
    /// Empties the last link and the marker of the level to play again, for their fill to be shown.
    void EmptyNextStep();
    /// The level just won shows its badge, if it has one.
    void ShowWonBadge();

    /// Scrolls to the level to play, or to the one just won. The scroll waits until the tab is on screen,
    /// and is left out when the map was last there.
    void PlayEffectScrollToCurrentLevel(float duration, engine::Action onCompleted, bool scrollToBadge);
    /// Jumps to where the map was last scrolled in this run.
    void SetLastScrollPosition();
    void RewindToStart();
    /// The strip's x at which that level is as near to the middle as it can get.
    float ScrollAnimTargetPos(int level) const;

    /// Puts the remaining time under the level to play, or hides it when there is none.
    void UpdateTimeRemainPos();
    void SetVisibleTimeRemain(bool visible);
    void KillTimeRemain();

    void UpdateNotice();
    void UpdateTexts();
    void HideBtnPlay();
    void SetPlayInteractable(bool interactable) { _playButton->SetInteractable(interactable); }
    void PlayEndRibbon();
    void TryDestroyEndRibbon();

    /// Null outside the map.
    JourneyLevel* GetJourneyNodeByLevel(int level) const;
    /// Whether the level to play has a badge.
    bool IsHasBadge() const;
    /// By index from 0; null outside the map, and on one that shows no levels.
    const LevelData* GetCurrentLevelData(int index) const;

    void Describe(engine::Fields& fields) override;

private:
    enum class State { Locked, Open, AllEnded };

    void Build(State state, int nodeCount);
    void SetUpDecorJourney();
    void ShowProgress();
    engine::Routine IEScrollToTargetPos(float duration, engine::Action onCompleted, int level);

    engine::Handle<LevelStrip> _strip;
    engine::Handle<engine::Label> _txtTitle;
    engine::Handle<engine::Button> _playButton;
    engine::Handle<engine::Node> _txtNotice;
    engine::Handle<engine::Label> _txtNoticeContent;
    engine::Handle<engine::Node> _noMoreJourney;
    engine::Handle<JourneyEndRibbon> _journeyEndRibbon;
    /// The nodes with a picture take these in turn.
    std::vector<engine::Picture> _listImgDecor;

    State _state = State::Locked;
};

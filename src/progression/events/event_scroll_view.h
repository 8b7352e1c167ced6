#pragma once

#include "engine/base/date_time.h"
#include "engine/draw/image.h"
#include "engine/layout/prefab.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

class ComingSoonEvent;
class JourneyEndRibbon;
class LevelStrip;
class SpecialLevelObject;
struct LevelData;
struct SpecialEventData;

/// The Event page: the strip of a running event's levels, or the gate of one that is coming. Levels are
/// indices from 0 here.
class EventScrollView : public engine::Component {
public:
    enum class EventState { None = -1, ComingSoon = 0, InProgress = 1 };

    /// Shows the strip as the player last saw it. The progress since is played once the page is opened.
    void LoadLevels(const SpecialEventData& content);
    void SetComingSoonEvent(const SpecialEventData& content, engine::TimeSpan timeLeft);

    /// A second later, fills the strip from where the player last saw it to the level reached.
    void UpdateLevel();
    void UpdateLanguage();

    /// At once, with an empty tween, for a duration of 0.
    engine::Tween ScrollToLevel(int index, float duration);
    /// Fills the links from one level to another, and scrolls there.
    void FillToLevel(int start, int designated);
    /// Jumps to the record's level, after that was changed from outside.
    void MoveToCurrentLevel();
    /// Gives that node the look it has at the record's level.
    void SetLevelCompleted(int index);
    void ShowRibbon();
    /// Lays the view of a finished event over the backdrop.
    void ShowFinishedContents();

    // The remaining time, under the level to play.
    void UpdateTimeRemainValue();
    void UpdateTimeRemainingPosition();
    void SetVisibleTimeRemain(bool visible);
    /// The time on show again: the gate's to the start, or the strip's to the end.
    void ShowTimeLeft();

    /// Ends the started event if it is over, with its dialog, and shows the map. Answers whether it did.
    static bool CheckShowEndEvent();
    void CheckUpdateGadsAds();
    void SetupInAppAdsDelegate() { DelegateUpdated = true; }

    /// Null outside the loaded event.
    const LevelData* GetLevelData(int index) const;
    const LevelData* GetCurLevelData() const;
    /// The last node for an index past the end; null without a strip.
    SpecialLevelObject* GetLevelObject(int index) const;
    EventState CurEventState() const { return _eventState; }
    /// The level that the strip shows as the one to play.
    int CurrentLevel() const { return _currentLevel; }

    void Describe(engine::Fields& fields) override;

    /// While the page slides in.
    bool InTransition = false;
    /// It has slid in at least once.
    bool DelegateUpdated = false;

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetState(EventState state, const SpecialEventData& content);
    void ShowLevel(int indexToPlay);
    void FinishMoveBadgeToLevel();
    void PlayEnding();

    engine::Handle<LevelStrip> _strip;
    engine::Handle<ComingSoonEvent> _comingSoonEvent;
    engine::Handle<JourneyEndRibbon> _endRibbon;
    engine::Handle<engine::Image> _eventBackground;
    engine::Handle<engine::Label> _txtTitle;
    engine::Handle<engine::Label> _timeRemainingText;
    engine::Handle<engine::Button> _btnPlay;
    engine::Handle<engine::Label> _txtPlay;
    engine::Prefab _finishedContent;

    EventState _eventState = EventState::None;
    const SpecialEventData* _specialEventData = nullptr;
    int _currentLevel = 0;
    engine::Tween _catchUp;
};

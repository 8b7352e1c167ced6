#pragma once

#include <string>
#include <string_view>

#include "data/types/game_mode.h"
#include "engine/base/date_time.h"

struct JourneyAsset;
struct JourneyLevelData;
struct LevelData;

/// All that the player's data needs from the layers above it. The application provides an implementation of
/// each; without one, these answer as if no game were running and no service listened.
namespace Kavrin {

/// The game being played.
class PlayLink {
public:
    static PlayLink& Get();
    virtual ~PlayLink() = default;

    virtual GameMode CurrentMode() const { return GameMode::Classic; }
    virtual GamePlay CurrentPlay() const { return GamePlay::None; }
    /// The kind of play last entered from the home screen.
    virtual GamePlay LastPlay() const { return GamePlay::None; }
    /// The day whose challenge is being played.
    virtual engine::DateTime DayPlayed() const;
    virtual const LevelData* LevelPlaying() const { return nullptr; }
    virtual const JourneyAsset* JourneyAssetPlaying() const { return nullptr; }

    /// `number` counts from 1.
    virtual void SetLevelPlaying(const LevelData& /*level*/, int /*number*/,
                                 const JourneyLevelData& /*journey*/) {}
    /// Puts the board into its save slot, if a game is running.
    virtual void SaveRunningGame() {}
    virtual void SetLastGemSoundEffect(bool /*isLastGem*/) {}
    virtual void CheckShowThemeTutorial() {}
};

/// The screens around the game.
class ScreensLink {
public:
    static ScreensLink& Get();
    virtual ~ScreensLink() = default;

    virtual bool IsDeepLinkJourney() const { return false; }
    virtual bool IsDeepLinkEvent() const { return false; }
    virtual void ShowGroupInvitation() {}
};

/// Analytics, achievements, notifications and advertising.
class ServicesLink {
public:
    static ServicesLink& Get();
    virtual ~ServicesLink() = default;

    virtual void LogEvent(std::string_view /*name*/) {}
    virtual void LogEventWithText(std::string_view /*name*/, std::string_view /*parameter*/,
                                  std::string_view /*text*/) {}
    virtual void TrackUserProfileUpdate() {}
    /// Reports the win if that level is a milestone. Both numbers count from 1.
    virtual void TrackJourneyLevel(int /*level*/, int /*journey*/) {}
    virtual void IncrementAchievement(std::string_view /*id*/, int /*steps*/) {}

    /// Replaces all scheduled notifications, if there are any for a journey of that length.
    virtual void ScheduleJourneyNotifications(int /*durationDays*/, const std::string& /*title*/,
                                              engine::DateTime /*end*/) {}

    virtual void SetInterstitialSpacing(float /*seconds*/) {}
    virtual void SetInterstitialFirstDelay(float /*seconds*/) {}
    /// Empty until analytics has given one.
    virtual std::string UserPseudoId() const { return {}; }
};

}  // namespace Kavrin

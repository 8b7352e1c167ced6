#pragma once

#include <string_view>

enum class DialogType {
    Setting = 0,
    GameOver = 1,
    Win = 2,
    Common = 3,
    Achievement = 4,
    DailyTutorial = 5,
    Loading = 6,
    UnlockJourney = 7,
    JourneyCompleted = 8,
    ConfirmDaily = 9,
    RateUs = 10,
    CompleteTutorial = 11,
    CollectBadge = 12,
    ConfirmDownloadData = 13,
    DownloadData = 14,
    ContinueJourney = 15,
    UnlockEvent = 16,
    EventCompleted = 17,
    Effect = 18,
    MechanicTutorial = 20,
    CustomTheme = 21,
    Revive = 22,
    JoinFacebookGroup = 23,
    AchievementLeaderboardAnnouncement = 24,
    NewGameClassic = 25,
};

/// The name of the type's layout in hd/dialogs/; empty for a value that is no dialog.
std::string_view DialogResourceName(DialogType type);

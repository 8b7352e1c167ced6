/*
 * Turns a dialog type into the name of its layout with a single switch and no state. The names are
 * string literals, so the returned views stay valid for the whole run. A name cannot be derived
 * from its enumerator: JoinFacebookGroup, for example, gives dialog_facebook_group.
 */
#include "screens/dialogs/dialog_type.h"

std::string_view DialogResourceName(DialogType type) {
    // There is no default label, so a compiler that warns about unhandled enumerators can report a
    // new type that has no name here.
    switch (type) {
        case DialogType::Setting: return "dialog_setting";
        case DialogType::GameOver: return "dialog_game_over";
        case DialogType::Win: return "dialog_win";
        case DialogType::Common: return "dialog_common";
        case DialogType::Achievement: return "dialog_achievement";
        case DialogType::DailyTutorial: return "dialog_daily_tutorial";
        case DialogType::Loading: return "dialog_loading";
        case DialogType::UnlockJourney: return "dialog_unlock_journey";
        case DialogType::JourneyCompleted: return "dialog_journey_completed";
        case DialogType::ConfirmDaily: return "dialog_confirm_daily";
        case DialogType::RateUs: return "dialog_rate_us";
        case DialogType::CompleteTutorial: return "dialog_complete_tutorial";
        case DialogType::CollectBadge: return "dialog_collect_badge";
        case DialogType::ConfirmDownloadData: return "dialog_confirm_download_data";
        case DialogType::DownloadData: return "dialog_download_data";
        case DialogType::ContinueJourney: return "dialog_continue_journey";
        case DialogType::UnlockEvent: return "dialog_unlock_event";
        case DialogType::EventCompleted: return "dialog_event_completed";
        case DialogType::Effect: return "dialog_effect";
        case DialogType::MechanicTutorial: return "dialog_mechanic_tutorial";
        case DialogType::CustomTheme: return "dialog_custom_theme";
        case DialogType::Revive: return "dialog_revive";
        case DialogType::JoinFacebookGroup: return "dialog_facebook_group";
        case DialogType::AchievementLeaderboardAnnouncement: return "dialog_achievement_leaderboard";
        case DialogType::NewGameClassic: return "dialog_new_game_classic";
    }
    // Reached by a number cast to the enum that matches no enumerator, such as 19, which the
    // numbering skips. Callers must test for the empty view.
    return {};
}

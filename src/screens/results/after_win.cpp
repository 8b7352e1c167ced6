/*
 * Carries out the steps after a win: a delayed rating offer, the trophy of a finished month, and
 * the badges of journey and event. Both badges pass through ShowBadge, which shows one shared
 * dialog and runs the matching handler when it hides. The handlers look up the journey controller
 * only then, and skip the map steps if it is gone.
 */
#include "screens/results/after_win.h"

#include "core/audio/sound_manager.h"
#include "data/content/journey.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "game/flow/global_variables.h"
#include "progression/daily/calendar.h"
#include "progression/journey/dialogs/dialog_collect_badge.h"
#include "progression/journey/journey_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

namespace AfterWin {
namespace {

constexpr float RATING_DELAY = 0.9f;

DialogCollectBadge* BadgeDialog() {
    return DialogManager::Instance().GetDialog<DialogCollectBadge>(DialogType::CollectBadge);
}

void ShowBadge(DialogCollectBadge& dialog, void (*onCollected)(DialogCollectBadge&)) {
    // Journey and event use the same dialog and the same owner, so the reaction is set anew before
    // each showing.
    dialog.OnHide.Reconnect(engine::WholeRun(),
                            engine::Guarded(dialog, [&dialog, onCollected] { onCollected(dialog); }));
    dialog.Show(true);
}

void OnJourneyBadgeCollected(DialogCollectBadge& dialog) {
    // Cleared outside the controller check, so the flag does not linger when the map is absent.
    GlobalVariables::Instance().IsCollectJourneyBadge = false;
    if (JourneyController* journey = JourneyController::Ins()) {
        // When time ran out the map is already the next journey's, and no badge flies that would unlock it.
        const int levelToPlay = Kavrin::UserProfileData::Ins().journeyLevelToPlay;
        // The profile holds the next level to play, so the one just won lies one below: with 8 to
        // play, level 7 is checked for a badge.
        const LevelData* won = Journey::Ins().GetLevel(levelToPlay - 1);
        if (won && won->hasBadge) journey->DisableTouch();
        // The journey is complete once the next level lies past the last: with 20 levels, 21
        // completes it and 20 does not.
        if (Journey::Ins().LevelCount() < levelToPlay) {
            journey->StartRoutine(journey->CompleteJourney());
        }
    }
    dialog.ResetBadgePosition();
}

void OnEventBadgeCollected(DialogCollectBadge& dialog) {
    // Reads and clears the flag in one step; ShowEventBadge set it before the dialog appeared.
    const bool wasCollecting = std::exchange(GlobalVariables::Instance().IsCollectEventBadge, false);
    if (JourneyController* journey = JourneyController::Ins()) {
        if (wasCollecting) journey->DisableTouch();
        if (Kavrin::SpecialEventProfiler::Ins().IsPlayedAllLevel()) {
            journey->StartRoutine(journey->CompleteSpecialEvent());
        }
    }
    dialog.HideBadge();
}

}  // namespace

void OfferRating() {
    // The delay belongs to the whole run, not to a dialog, so it does not depend on the one that
    // just closed. The rating dialog may still decline to show.
    engine::tween::Delay(engine::WholeRun(), RATING_DELAY,
                         [] { DialogManager::Instance().ShowDialog(DialogType::RateUs); });
}

bool CelebrateCompletedMonth(engine::DateTime day) {
    const MonthYearChallenge* month =
        DailyChallengeSave::Ins().GetMonthYearChallenge(day.Year(), day.Month());
    // Covers a month without a record, one not yet completed and one whose animation is already
    // marked as shown.
    if (!month || !month->IsCompleted() || month->IsShowAnimComplete) return false;
    SoundManager::Instance().Play(SoundManager::SOUND_TROPHY);
    // The date is month and year without the day: March 2031 gives "3.2031".
    FirebaseAnalyticsController::LogEventParams(
        TrackingDefines::DAILY_CHALLENGE_COMPLETED,
        {{"date", engine::Format("{0}.{1:D4}", day.Month(), day.Year())}});
    // Only the animation needs the calendar. The sound and the event have already gone out, and
    // the result is true either way.
    if (Calendar* calendar = Calendar::Ins()) calendar->PlayCompleteMonthChallengeAnim();
    return true;
}

void ShowJourneyBadge() {
    const JourneyLevelData* journey = Journey::Ins().Current();
    DialogCollectBadge* dialog = BadgeDialog();
    // Checked before anything is set up, so a missing journey or dialog leaves the state as it
    // was.
    if (!journey || !dialog) return;
    dialog->ManualSetup(journey->GetLastJourneyPlayed());
    ShowBadge(*dialog, OnJourneyBadgeCollected);
}

void ShowEventBadge() {
    DialogCollectBadge* dialog = BadgeDialog();
    if (!dialog) return;
    // Set before the dialog is shown, because OnEventBadgeCollected reads it to decide whether to
    // disable touch.
    GlobalVariables::Instance().IsCollectEventBadge = true;
    dialog->SetupBadgeEvent();
    ShowBadge(*dialog, OnEventBadgeCollected);
}

}  // namespace AfterWin

/*
 * Opening either screen first raises the ad manager's interrupt flag, then shows the screen
 * directly or goes by way of a manual sign-in and a server-access request. Results come back in
 * callbacks, so both open functions may return before the outcome is known. A failed sign-in, or a
 * screen that did not come up, leads to a delayed release of the flag; after a screen that was
 * shown, nothing here clears it.
 */
#include "screens/settings/games_service_screens.h"

#include "core/log/game_log.h"
#include "data/defines.h"
#include "engine/base/enum_names.h"
#include "engine/base/globals.h"
#include "engine/tween/tween.h"
#include "platform/games/games_service.h"
#include "screens/settings/dialog_setting.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/tracking_utils.h"

namespace GamesServiceScreens {
namespace {

using platform::ScreenStatus;

constexpr float RELEASE_DELAY = 5;

platform::GamesService& Games() {
    return engine::Service<platform::GamesService>();
}

void HoldBackAd() {
    Sorbel::AdsManager::Ins().IsInterruptToShowAds = true;
}

void ReleaseAdLater() {
    // The delay hangs on engine::WholeRun() because these are free functions, with no component of
    // their own to own it.
    engine::tween::Delay(engine::WholeRun(), RELEASE_DELAY,
                         [] { Sorbel::AdsManager::Ins().IsInterruptToShowAds = false; });
}

bool WasShown(ScreenStatus status) {
    // A player closing the screen counts as a success, so it is neither tracked as an error nor
    // followed by a release of the ads.
    return status == ScreenStatus::Valid || status == ScreenStatus::ClosedByPlayer;
}

void SignIn(engine::Action signedIn) {
    Games().SignInManually([signedIn = std::move(signedIn)](platform::SignInStatus status) {
        if (status != platform::SignInStatus::Success) {
            GameLog::LogE("Sign-in failed: " + std::string(engine::EnumName(status)));
            ReleaseAdLater();
            return;
        }
        // The return from the sign-in screen may have used the flag up.
        HoldBackAd();
        // The code in the reply is not used; the reply itself is what lets signedIn run.
        Games().RequestServerAccess(true, [signedIn](const std::string& /*code*/) { signedIn(); });
    });
}

void ShowLeaderboard() {
    Games().ShowLeaderboards([](ScreenStatus status) {
        if (WasShown(status)) {
            TrackingUtils::TrackViewedLeaderboard();
            return;
        }
        ReleaseAdLater();
        TrackingUtils::TrackLeaderboardError("uiStatus = " + std::string(engine::EnumName(status)));
    });
}

void ShowAchievements() {
    Games().ShowAchievements([](ScreenStatus status) {
        if (!WasShown(status)) ReleaseAdLater();
    });
}

}  // namespace

void OpenLeaderboard() {
    HoldBackAd();
    if (Games().IsSignedIn()) {
        // For a player already signed in, the score is sent only while UpdatedHighestScoreAtStart
        // is false. After a fresh sign-in it is sent whatever that flag says.
        if (!Kavrin::Defines::Ins().UpdatedHighestScoreAtStart) DialogSetting::SyncScoreToLeaderboard();
        ShowLeaderboard();
    } else {
        SignIn([] {
            DialogSetting::SyncScoreToLeaderboard();
            ShowLeaderboard();
        });
    }
    // Tracked on every call, signed in or not, without waiting for the leaderboard's result.
    TrackingUtils::TrackUserProfileSetUp();
}

void OpenAchievements() {
    HoldBackAd();
    if (Games().IsSignedIn()) {
        ShowAchievements();
    } else {
        SignIn(ShowAchievements);
    }
}

}  // namespace GamesServiceScreens

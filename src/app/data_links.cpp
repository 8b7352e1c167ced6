/*
 * Implements the interfaces through which the data layer reaches the running game, the screens and
 * the outside services. WireData registers one object for each interface. The objects hold no
 * state of their own: they look up the current singleton or call a static function each time, so
 * the answers follow the game as it changes.
 */
#include "app/data_links.h"

#include "data/config/event_schedule.h"
#include "data/content/journey_level_data.h"
#include "data/links.h"
#include "data/records/daily_challenge_save.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_variables.h"
#include "game/scene/game.h"
#include "platform/local/local_remote_config.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/in_game_hud.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/startup/process_deep_link_mngr.h"
#include "services/ads/ad_quality_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/milestones.h"
#include "services/analytics/tracking_utils.h"
#include "services/games/achievements.h"
#include "services/notifications/local_notification_game.h"

namespace {

// The overrides are private, so callers come through PlayLink. Game and the HUD may be absent, so
// they are tested at each call and no pointer to them is kept.
class GameFlowLink final : public Kavrin::PlayLink {
    GameMode CurrentMode() const override { return GameManager::Ins().CurrenGameMode; }
    GamePlay CurrentPlay() const override { return GameManager::Ins().GetGamePlay(); }
    GamePlay LastPlay() const override { return GlobalVariables::Instance().LastPlay; }
    const LevelData* LevelPlaying() const override {
        return GlobalVariables::Instance().GetLevelDataPlaying();
    }

    const JourneyAsset* JourneyAssetPlaying() const override {
        return GlobalVariables::Instance().GetJourneyAssetPlaying();
    }

    engine::DateTime DayPlayed() const override {
        // Without a game, or in one that has no daily challenge, the interface's own default
        // answers.
        const Game* game = Game::GetInstance();
        return game && game->DailyChallengeDataCurrent ? game->DailyChallengeDataCurrent->Date
                                                       : PlayLink::DayPlayed();
    }

    void SetLevelPlaying(const LevelData& level, int number, const JourneyLevelData& journey) override {
        // Addresses are handed on, not copies, and the asset's points into `journey` itself.
        GlobalVariables::Instance().SetLevelDataPlaying(&level, number, &journey.journeyAsset, &journey);
    }

    void SaveRunningGame() override {
        // Does nothing unless a Game exists and play is under way, so callers need not test for
        // either.
        if (Game* game = Game::GetInstance(); game && GameManager::Ins().IsGamePlaying) game->SaveGame();
    }

    void SetLastGemSoundEffect(bool isLastGem) override { ZoGameBoardUI::LastGemSoundEffect() = isLastGem; }

    void CheckShowThemeTutorial() override {
        const GameRef* parts = GameManager::Ins().GetGameRef();
        if (parts && parts->InGameHUD) parts->InGameHUD->CheckShowThemeTutorial();
    }
};

class NavigationLink final : public Kavrin::ScreensLink {
    bool IsDeepLinkJourney() const override {
        // With no deep link manager the answer is false, the same as when the flag is not set.
        const auto* links = ProcessDeepLinkMngr::Instance();
        return links && links->IsDeepLinkJourney;
    }

    bool IsDeepLinkEvent() const override {
        const auto* links = ProcessDeepLinkMngr::Instance();
        return links && links->IsDeepLinkEvent;
    }

    void ShowGroupInvitation() override {
        DialogManager::Instance().ShowDialog(DialogType::JoinFacebookGroup);
    }
};

class OutsideServicesLink final : public Kavrin::ServicesLink {
    void LogEvent(std::string_view name) override { FirebaseAnalyticsController::LogEvent(name); }

    void LogEventWithText(std::string_view name, std::string_view parameter, std::string_view text) override {
        FirebaseAnalyticsController::LogEventParams(name, {{std::string(parameter), std::string(text)}});
    }

    void TrackUserProfileUpdate() override { TrackingUtils::TrackUserProfileUpdate(); }
    void TrackJourneyLevel(int level, int journey) override { Milestones::TrackJourneyLevel(level, journey); }
    void IncrementAchievement(std::string_view id, int steps) override { Achievements::Increment(id, steps); }

    void ScheduleJourneyNotifications(int durationDays, const std::string& title,
                                      engine::DateTime end) override {
        using Kavrin::LocalNotificationGame;
        // Looked up before anything is cancelled: a duration without a rule leaves the pending
        // notifications as they are.
        const auto* rule = Kavrin::LocalPushNotifyJourney::Ins().GetJourneyNotify(durationDays);
        if (!rule) return;
        // Cancelling comes before both sends, or it would take the new notifications with it.
        LocalNotificationGame::CancelAllNotifications();
        LocalNotificationGame::SendNotification(*rule, title);
        LocalNotificationGame::SendEndNotify(*rule, title, end);
    }

    void SetInterstitialSpacing(float seconds) override {
        // The spacing is stored before the reset, so a reset that reads it finds the new value.
        Sorbel::AdsManager::Ins().InterstitialShowingDelay = seconds;
        Sorbel::AdsManager::ResetInterstitialDelayTime();
    }

    void SetInterstitialFirstDelay(float seconds) override {
        Sorbel::AdsManager::SetInterstitialFirstDelay(seconds);
    }
    std::string UserPseudoId() const override { return AdQualityManager::KnownUserId(); }
};

}  // namespace

void WireData() {
    // The interface is named as the template argument. Left to deduction it would be the concrete
    // class, and a lookup by interface would miss it.
    engine::Provide<Kavrin::PlayLink>(std::make_shared<GameFlowLink>());
    engine::Provide<Kavrin::ScreensLink>(std::make_shared<NavigationLink>());
    engine::Provide<Kavrin::ServicesLink>(std::make_shared<OutsideServicesLink>());
    engine::Provide<platform::RemoteConfigClient>(
        std::make_shared<platform::LocalRemoteConfig>(Kavrin::EventSchedule::BundledRemoteValues));
}

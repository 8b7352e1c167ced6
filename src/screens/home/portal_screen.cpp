/*
 * Decides what the player sees on reaching home and passes control to a game. OnInit fetches the
 * layout's root object and connects to its OnEnterGame signal. OnShow clears the playing state,
 * refreshes the display and takes either the journey path or the lobby path, and both open a tab
 * through that object. When a game starts, the signal comes back to the static OnEnterGame, which
 * writes the shared play state and shows the game screen. The profile, Defines and GlobalVariables
 * carry what must outlive this screen.
 */
#include "screens/home/portal_screen.h"

#include "core/events/event_dispatch.h"
#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/defines.h"
#include "data/records/user_profile_data.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_variables.h"
#include "presentation/board/zo_game_animation.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/journey_controller.h"
#include "screens/home/home_popups.h"
#include "screens/home/portal_screen_object.h"
#include "screens/tabs/tab_defines.h"
#include "screens/tabs/tab_system.h"
#include "services/ads/ads_manager.h"
#include "services/ads/splash_ad_callback.h"

using Kavrin::Defines;
using Kavrin::EventDispatch;
using Kavrin::UserProfileData;

namespace {

constexpr float RETURN_AD_DELAY = 2;

// Classic and any mode without a case of its own share the default, so a screen type always comes
// back.
ScreenType ScreenOf(GameMode mode) {
    switch (mode) {
        case GameMode::Gem: return ScreenType::GemGameScreen;
        case GameMode::Block: return ScreenType::BlockGameScreen;
        case GameMode::Score: return ScreenType::ScoreGameScreen;
        default: return ScreenType::ClassicGameScreen;
    }
}

// Compares calendar dates, not elapsed time: 23:59 on 4 March and 00:01 on 5 March are two minutes
// apart and still give a new day.
bool IsNewDay() {
    return UserProfileData::Ins().lastLoginDate.Date() != Kavrin::TimeUtils::GetCurrentTime().Date();
}

}  // namespace

void PortalScreen::OnInit() {
    auto& profile = UserProfileData::Ins();
    if (Kavrin::TimeUtils::GetCurrentTime().Day() != profile.lastLoginDate.Day()) {
        profile.hideRateUsUntilNextDay = false;
        profile.hideJoinFBUntilNextDay = false;
    }
    // OnShow and its helpers use _obj without a check, so it has to be set before the first show.
    _obj = root->Get<PortalScreenObject>();
    _obj->OnEnterGame.Connect(*this, OnEnterGame);
}

void PortalScreen::OnShow() {
    GameLog::LogI("[flow] PortalScreen OnShow");
    auto& profile = UserProfileData::Ins();
    GameManager::Ins().IsGamePlaying = false;
    GameManager::Ins().showingHintConnector = false;
    profile.SetGamePlay(GamePlay::None);
    flow::HideAudioAd();
    _obj->UpdateDisplay();

    // The first show of a run takes the lobby path even with the journey flags set; ShowLobby then
    // clears isLevelUpJourney.
    if (!Defines::Ins().IsFirstGetIntoLobby && (profile.isLevelUpJourney || profile.completedJourney)) {
        ShowJourneyProgress();
    } else {
        ShowLobby();
    }
    Sorbel::AdsManager::HideBanner();
}

void PortalScreen::OnUpdate(float /*dt*/) {
    HomePopups::AnswerLinks();
}

void PortalScreen::ShowJourneyProgress() {
    const auto& profile = UserProfileData::Ins();
    const std::string lastTab = TabSystem::LastTab();
    if (profile.allJourneysCompleted) {
        _obj->ShowTab(lastTab.empty() ? TabDefines::TabHome : lastTab);
    } else {
        _obj->ShowTab(TabDefines::TabJourney);
    }

    JourneyController* journey = JourneyController::Ins();
    if (!journey) return;
    // The opposite of the test before MoveToNextJourney: a journey completed but not timed out has
    // its time updated and stays, while one both completed and timed out skips this and moves on.
    if (!profile.journeyTimeout || !profile.completedJourney) journey->UpdateRemainingTime();
    if (!profile.allJourneysCompleted && (profile.isLevelUpJourney || profile.ClickToCollectBadge)) {
        journey->PlayEffectMoveNextLevel();
    }
    if (profile.completedJourney && profile.journeyTimeout) journey->MoveToNextJourney();
}

void PortalScreen::ShowLobby() {
    auto& profile = UserProfileData::Ins();
    auto& run = Defines::Ins();
    const bool firstShow = run.IsFirstGetIntoLobby;
    if (firstShow) {
        GameLog::LogI("[flow] Show Portal");
        profile.CanShowPopupAnnouncement = !profile.ShowedAchievementLeaderboardAnnouncement;
        profile.isLevelUpJourney = false;
    }
    HomePopups::QueueGreeting();
    OpenRememberedTab();
    if (firstShow && IsNewDay()) {
        run.journeyLevelsWinToday = 0;
        run.FirstDailyWonToday = false;
    }
    run.IsFirstGetIntoLobby = false;
    if (JourneyController* journey = JourneyController::Ins()) journey->SetupFillLevelComplete();
    // Tied to the whole run and capturing nothing, so the callback does not depend on this screen
    // still being there after the delay.
    engine::tween::Delay(engine::WholeRun(), RETURN_AD_DELAY, [] { SplashAdCallback::SetEnable(true); });
}

void PortalScreen::OpenRememberedTab() {
    const std::string lastTab = TabSystem::LastTab();
    const std::string name = lastTab.empty() ? UserProfileData::Ins().TabToOpen : lastTab;
    // The second test reads lastTab, not name. With lastTab TabJourney and LastPlay SpecialEvent
    // the event page opens; with lastTab empty and TabToOpen TabJourney it does not.
    const bool eventPage =
        name == TabDefines::TabEvent ||
        (lastTab == TabDefines::TabJourney && GlobalVariables::Instance().LastPlay == GamePlay::SpecialEvent);
    if (eventPage) {
        _obj->ShowTab(TabDefines::TabJourney);
        const SpecialEventManager* events = SpecialEventManager::Ins();
        // With no manager, or with the event ending, the player stays on the journey tab just
        // opened.
        if (events && !events->IsEndingEvent())
            EventDispatch::RaiseEvent(Kavrin::EventDefines::CLICK_TAB_EVENT);
    } else {
        // A damaged profile must not leave the player before an empty screen.
        _obj->ShowTab(_obj->GetTabSystem()->FindTabWithName(name) ? name : TabDefines::TabHome);
    }
}

void PortalScreen::OnEnterGame(GameMode mode, SubGameMode subGameMode) {
    EventDispatch::RaiseEvent("KillSeq");
    GameManager& manager = GameManager::Ins();
    ZoGameAnimation::CURRENT_GAMEMODE() = mode;
    Defines::Ins().IsJustPlayTutorial = false;
    manager.IsGamePlaying = true;
    manager.SetCanGetNewHint(true);
    UserProfileData::Ins().SetGamePlay(manager.GetGamePlay());
    // OnShow resets the profile's GamePlay to None but leaves LastPlay alone, so OpenRememberedTab
    // can still tell that the last game was an event game.
    GlobalVariables::Instance().LastPlay = manager.GetGamePlay();
    // Comes last because it ends the home screen; the shared state above is complete by then.
    GetScreen(ScreenOf(mode), mode, subGameMode)->Show(false);
}

/*
 * Takes a day from the tap on play to a running game, and slides the tab between its two pages.
 * OnClick_BtnPlayDaily chooses one of three ways: offer the saved game, show a video first, or
 * deal at once. A game starts through SetupDailyChallengeNewGame or SetupDailyChallengeContinue,
 * and both call MakeDayCurrent before they hand over to the home screen, so record, target and
 * stage are in place by then. The origin of the start, the open page and the kind of start are
 * kept in one RunState outside the tab, because static functions need them without an instance.
 */
#include "progression/daily/tab_daily.h"

#include "core/audio/sound_manager.h"
#include "core/time/time_utils.h"
#include "core/utils/game_utils.h"
#include "data/defines.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/user_profile_data.h"
#include "data/store/local_data.h"
#include "engine/layout/binding.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "game/scene/game.h"
#include "progression/common/page_slide.h"
#include "progression/daily/calendar.h"
#include "progression/daily/calendar_rules.h"
#include "progression/daily/dialog_confirm_daily.h"
#include "progression/daily/trophies/dialog_achievement.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/home/portal_screen_object.h"
#include "screens/tabs/ui_tab_transition.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"
#include "services/analytics/tracking_utils.h"

using engine::DateTime;
using Kavrin::UserProfileData;
using Analytics = FirebaseAnalyticsController;

REGISTER_COMPONENT(TabDaily);

namespace {

constexpr float SLIDE_SECONDS = 0.5f;

struct RunState {
    bool fromHome = false;
    TabDaily::DailyTabType page = TabDaily::DailyTabType::Challenges;
    TabDaily::StateDCPlayGame start = TabDaily::StateDCPlayGame::RestartDC;
};

bool IsToday(DateTime date) {
    return date.Date() == Kavrin::TimeUtils::GetCurrentTime().Date();
}

void StartAfterVideo(DateTime date) {
    // The action is made before the video is shown and holds its own copy of the date, as it may
    // run after this function has returned.
    const engine::Action start = PortalScreenObject::Ins()->WhileHome([date] {
        // False, so that no interstitial follows the video just watched.
        TabDaily::SetupDailyChallengeNewGame(date, false);
        Game::GetGameManager().SetPause(false);
    });
    const auto onVideoEnd = [start](bool rewarded) {
        // A video that ends without its reward starts nothing, and the current day stays as it
        // was.
        if (rewarded) start();
    };
    Sorbel::AdsManager::ShowRewardBasedVideo(onVideoEnd, "on play reward");
}

void OfferSavedGame(DateTime date, bool neededVideo) {
    auto* dialog = DialogManager::Instance().GetDialog<DialogConfirmDaily>(DialogType::ConfirmDaily);
    if (!dialog) return;
    const engine::Owner home = *PortalScreenObject::Ins();
    // Must come before the Connect calls below, which add the handlers for this date.
    dialog->ResetEvent();
    const engine::Action resume =
        PortalScreenObject::Ins()->WhileHome([date] { TabDaily::SetupDailyChallengeContinue(date); });
    dialog->OnContinue.Connect(home, [resume] {
        // Continuing passes through the interstitial here, with the resume as its next step; a
        // restart asks for its own by the true it gives to SetupDailyChallengeNewGame.
        GameUtils::ShowInters(resume, std::string(TrackingDefines::CONTINUE_DC_FROM_MAIN_DAILY));
    });
    dialog->OnRestart.Connect(home, [date, neededVideo] {
        TabDaily::SetupDailyChallengeNewGame(date, true);
        if (neededVideo) Game::GetGameManager().SetPause(false);
    });
    dialog->Setup(date);
    dialog->Show(true);
}

void TrackNewGame(DateTime date) {
    if (!IsToday(date)) Analytics::LogEvent(TrackingDefines::DAILY_CHALLENGE_PLAY_PREV_DAY);
    // Reads and clears the flag in one step, so the first start is logged once. The cleared flag
    // is stored by the profile's Save in MakeDayCurrent, which the caller runs next.
    if (std::exchange(UserProfileData::Ins().IsNeedTrackFirstEnterDaily, false)) {
        Analytics::LogEvent(TrackingDefines::DAILY_CHALLENGE_FIRST_START);
    }
}

}  // namespace

bool& TabDaily::track_fromHome() {
    return engine::Global<RunState>().fromHome;
}

TabDaily::DailyTabType& TabDaily::CurrentDailyTab() {
    return engine::Global<RunState>().page;
}

TabDaily::StateDCPlayGame& TabDaily::PlayDCState() {
    return engine::Global<RunState>().start;
}

void TabDaily::OnClick_BtnPlayDaily(DateTime date) {
    // The flag must be set before this call, as the tab's play button does. An earlier day started
    // from the tab logs neither event here; TrackNewGame logs it once a new game is dealt.
    if (track_fromHome()) {
        Analytics::LogEvent(TrackingDefines::TODAY_DAILY_CHALLENGE_HOME);
    } else if (IsToday(date)) {
        Analytics::LogEvent(TrackingDefines::TODAY_DAILY_CHALLENGE_MAIN);
    }

    Calendar* calendar = Calendar::Ins();
    // Without a calendar there is no play button to mark, so the bare rule is asked.
    const bool needsVideo = calendar ? calendar->CheckAndSetAdsToPlay(date) : CalendarRules::NeedsVideo(date);

    // The day becomes current only when its game really starts: a video or a dialog may yet be cancelled.
    const DailyChallengeData* day = DailyChallengeSave::Ins().GetChallengeData(date);
    const bool saved = day && day->IsSaved();
    PlayDCState() = saved ? StateDCPlayGame::RestartDC : StateDCPlayGame::NewDC;
    // Tested before the video, so a day with a saved game gets the dialog first.
    if (saved) {
        OfferSavedGame(date, needsVideo);
    } else if (needsVideo) {
        StartAfterVideo(date);
    } else {
        SetupDailyChallengeNewGame(date, true);
    }
}

void TabDaily::MakeDayCurrent(DateTime date) {
    DailyChallengeData& day = DailyChallengeSave::Ins().GetOrCreateChallengeData(date);
    auto& profile = UserProfileData::Ins();
    // The game holds the address of a record that the save owns, so the record must stay in place
    // while its day is current.
    Game::Ins().DailyChallengeDataCurrent = &day;
    Calendar::SelectedDate() = date;
    // Score, target and stage are copies taken at this moment; a later change to the record does
    // not reach them by itself.
    GlobalInfo::Info().ScoreModeCurrentScore = day.ScoreAchieved;
    profile.dailyTargetScore = day.ScoreTarget;
    profile.SetStage(GameMode::Score, day.ScoreMultiCoeff);
    profile.Save();
}

void TabDaily::SetupDailyChallengeNewGame(DateTime date, bool showInterstitial) {
    // The day made current and its first deal are stored together.
    const Kavrin::SaveBatch together;
    TrackNewGame(date);
    auto& record = DailyChallengeSave::Ins();
    DailyChallengeData& day = record.GetOrCreateChallengeData(date);
    // A forced target other than 0 wins; at 0 the target for the date comes from the calendar's
    // list.
    int target = UserProfileData::Ins().GetDailyTargetForceScore();
    if (target == 0) {
        target = record.GetDailyTargetScore(date, Kavrin::Defines::Ins().DailyTargetScoresCalendar);
    }
    // Must come before MakeDayCurrent, which copies score, target and stage from the record; the
    // other way round, the profile would get those of the day's previous game.
    day.Init(std::nullopt, target, 0, 1);
    MakeDayCurrent(date);

    Analytics::LogEventParams(TrackingDefines::DAILY_CHALLENGE_PLAY,
                              {{"target_score", target},
                               {"parameter_today", IsToday(date) ? "True" : "False"},
                               TrackingUtils::InternetParameter()});
    PortalScreenObject::Ins()->OnClick_NewGame(GameMode::Score, SubGameMode::None, GamePlay::Daily,
                                               showInterstitial);
}

void TabDaily::SetupDailyChallengeContinue(DateTime date) {
    // Lives to the end of the function, so what MakeDayCurrent and PlayGame save is stored
    // together, as for a new game.
    const Kavrin::SaveBatch together;
    MakeDayCurrent(date);
    GameManager& manager = Game::GetGameManager();
    // The flag and the kind of play are set before PlayGame, which is passed neither of them.
    manager.isContinue = true;
    manager.SetGamePlay(GamePlay::Daily);
    PortalScreenObject::Ins()->PlayGame(GameMode::Score, SubGameMode::None);
}

void TabDaily::Describe(engine::Fields& fields) {
    Tab::Describe(fields);
    fields("_btnPlay", _btnPlay)("showMenuDaily", _showMenuDaily)("_tabTransition", _tabTransition);
    fields("_challengesTab", _challengesTab)("_trophiesTab", _trophiesTab);
}

void TabDaily::OnCreate() {
    Tab::OnCreate();
    _btnPlay->OnClick.Connect(*this, [] {
        SoundManager::Instance().PlaySoundClick(true);
        // Clears what an earlier start from the home screen may have left, so that the tab's own
        // event is logged.
        track_fromHome() = false;
        // The date is read at the tap, not when the button is wired, so it is the day selected by
        // then.
        OnClick_BtnPlayDaily(Calendar::SelectedDate());
    });
    _showMenuDaily->OnClick.Connect(*this, [this] {
        PortalScreenObject::Ins()->OnClick_ShowMenuDaily();
        UpdateHelpButton();
    });
    _showMenuDaily->SetTakenWhen([] {
        const PortalScreenObject* home = PortalScreenObject::Ins();
        // With no home screen the answer is no.
        return home && home->CanShowMenuDaily();
    });
    // Index 0 is Challenges and any other is Trophies. This matches the order of DailyTabType, on
    // which ForceSwitchToTab relies when it casts a tab to an index.
    _tabTransition->OnClickTab = [this](int index) {
        SoundManager::Instance().Play(SoundManager::SOUND_SWIPE);
        SwitchToTab(index == 0 ? DailyTabType::Challenges : DailyTabType::Trophies);
    };
    // Places both pages without a visible slide, and resets CurrentDailyTab, which outlives the
    // tab and might still say Trophies.
    SlideTo(DailyTabType::Challenges, 0);
}

void TabDaily::OnEnable() {
    // Asked at each enabling, because the profile's flag may have changed since the last.
    UpdateHelpButton();
}

void TabDaily::OnStart() {
    ResetTabTrophies();
    ShowThisYearsTrophies();
}

void TabDaily::ShowThisYearsTrophies() {
    _trophiesTab->SetupAtDaily();
}

// The introduction is shown only once.
void TabDaily::UpdateHelpButton() {
    _showMenuDaily->GetNode().SetActive(!UserProfileData::Ins().dailyTutorialPanel);
}

void TabDaily::SwitchToTab(DailyTabType tab) {
    SlideTo(tab, SLIDE_SECONDS);
}

void TabDaily::ForceSwitchToTab(DailyTabType tab) {
    SlideTo(tab, 0);
    // SlideTo moves the pages only, so the bar has to be set separately.
    _tabTransition->ForceSetIndex(static_cast<int>(tab));
}

void TabDaily::ResetTabTrophies() {
    // Moves the page alone; CurrentDailyTab and the bar keep their values.
    SlidePage(_trophiesTab->GetNode(), PageSide::Right, 0);
}

void TabDaily::SlideTo(DailyTabType tab, float seconds) {
    const bool trophies = tab == DailyTabType::Trophies;
    // Runs at each switch to Trophies and before the slide, so the page is filled by the time it
    // comes into view.
    if (trophies) _trophiesTab->Setup();
    CurrentDailyTab() = tab;
    // Challenges leaves to the left while Trophies comes from the right, so the two move as one
    // strip.
    SlidePage(*_challengesTab, trophies ? PageSide::Left : PageSide::Center, seconds);
    SlidePage(_trophiesTab->GetNode(), trophies ? PageSide::Center : PageSide::Right, seconds);
}

UITabTransition& TabDaily::DailyTabTransition() const {
    return *_tabTransition;
}

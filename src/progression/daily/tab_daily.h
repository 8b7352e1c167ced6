#pragma once

#include "engine/base/date_time.h"
#include "screens/tabs/tab.h"

class DialogAchievement;
class UITabTransition;

/// The footer's Daily tab, with its Challenges and Trophies pages, and the way into a day's game.
class TabDaily : public Tab {
public:
    enum class DailyTabType { Challenges, Trophies };
    enum class StateDCPlayGame { RestartDC, NewDC };

    // These three last for the run.
    /// The present start came from the home screen's card.
    static bool& track_fromHome();
    static DailyTabType& CurrentDailyTab();
    static StateDCPlayGame& PlayDCState();

    /// Starts the day, after a video if it takes one, or offers to continue its saved game.
    static void OnClick_BtnPlayDaily(engine::DateTime date);
    static void SetupDailyChallengeNewGame(engine::DateTime date, bool showInterstitial);
    static void SetupDailyChallengeContinue(engine::DateTime date);
    /// Makes it the day being played, with the target, score and stage of its record.
    static void MakeDayCurrent(engine::DateTime date);

    void SwitchToTab(DailyTabType tab);
    /// At once, and the bar with it.
    void ForceSwitchToTab(DailyTabType tab);
    /// Parks the Trophies page.
    void ResetTabTrophies();
    /// The Trophies page on this year, as when the tab starts.
    void ShowThisYearsTrophies();
    UITabTransition& DailyTabTransition() const;
    /// Does nothing: the layout anchors the bar to the top of any screen.
    void SetAdaptiveTopBarHeight() {}

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void SlideTo(DailyTabType tab, float seconds);
    void UpdateHelpButton();

    engine::Handle<engine::Button> _btnPlay;
    engine::Handle<engine::Button> _showMenuDaily;
    engine::Handle<UITabTransition> _tabTransition;
    engine::Handle<engine::Node> _challengesTab;
    engine::Handle<DialogAchievement> _trophiesTab;
};

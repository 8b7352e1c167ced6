#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/types/game_mode.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "screens/ui_fwd.h"

class DailyPanel;
class FeaturePanel;
class ScoreTable;
class Tab;
class TabSystem;
struct LevelData;

/// The root of the home layout: its buttons, and the way into a game for every tab and card.
class PortalScreenObject : public engine::Component {
public:
    /// Null while there is no home screen.
    static PortalScreenObject* Ins();

    /// `level` is the journey or event level, whose target is then remembered.
    void OnClick_NewGame(GameMode mode, SubGameMode subGameMode, GamePlay gamePlay, bool isShowAdsInter,
                         const LevelData* level = nullptr);
    void OnClick_Continue(GameMode mode, SubGameMode subGameMode, GamePlay gamePlay);
    /// The last step of both.
    void PlayGame(GameMode mode, SubGameMode subGameMode);
    /// `action`, made to do nothing once a game has replaced this home screen, or an announcement covers it.
    engine::Action WhileHome(engine::Action action);
    /// A journey play button was tapped: sounds, then starts the current level or offers to continue it.
    void OnClick_BtnPlayJourney();

    void ShowTab(std::string_view name);
    void ShowTab(Tab& tab);
    const std::string& CurrentTab() const;

    void UpdateDisplay();
    void UpdateFeaturePanel();
    void UpdateScoreLayout();
    void SetVisibleHighlightJourney(bool visible);

    /// The daily tab's introduction button was tapped; it answers once per profile.
    void OnClick_ShowMenuDaily();
    /// The daily challenge's introduction, shown once, and not while the pages change.
    bool CanShowMenuDaily() const;
    /// Shows the daily-challenge introduction.
    void OnClick_BtnTutorialDaily();
    /// The same, unless the player has seen it.
    void CheckShowTutorialDaily();

    TabSystem* GetTabSystem() const;
    FeaturePanel* GetFeaturePanel() const;

    void Describe(engine::Fields& fields) override;

    engine::Signal<GameMode, SubGameMode> OnEnterGame;
    /// Raised by UpdateDisplay, for the pages that show the journey level.
    engine::Signal<> OnDisplayUpdated;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClickNewClassic();
    void StartNewClassic(bool confirmed);
    void NewGame(GameMode mode, SubGameMode subGameMode, GamePlay gamePlay);
    void StartJourneyLevel();
    void ContinueJourneyLevel();

    std::vector<engine::Handle<engine::Button>> _btnNewGame;
    std::vector<engine::Handle<engine::Button>> _btnContinue;
    std::vector<engine::Handle<engine::Button>> _btnSetting;
    /// A new game is the main action unless there is one to continue: one look of each is on show.
    std::vector<engine::Handle<engine::Node>> _newGameMainLook;
    std::vector<engine::Handle<engine::Node>> _newGameSecondLook;
    engine::Handle<TabSystem> _tab;
    engine::Handle<DailyPanel> _dailyPanel;
    engine::Handle<FeaturePanel> _featurePanel;
    engine::Handle<ScoreTable> _scoreTable;
    engine::Handle<engine::Button> _journeyBtn;
    engine::Handle<engine::Graphic> _iconHighightJourney;
    engine::Tween _journeyGlow;
    bool _needToShowDialogNewGameClassic = false;
};

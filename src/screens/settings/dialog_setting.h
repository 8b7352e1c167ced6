#pragma once

#include <string>
#include <vector>

#include "game/board/zo_board_item_data.h"
#include "screens/dialogs/base_dialog.h"
#include "screens/ui_fwd.h"

class AnnouncementHighlight;
class GadsmePosControl;
class PanelChangeLanguage;
class ZoGameBoardUI;

/// Sound, vibration, language, tutorial, help and the games service. Inside a game it freezes the
/// board while it is open, saves the game, and puts the hint back when it closes.
class DialogSetting : public BaseDialog {
public:
    /// Raised when the dialog opens outside a game.
    static engine::Signal<>& OnShow();
    /// Raised whenever it hides.
    static engine::Signal<>& OnHide();

    void Init() override;
    void Show(bool animation) override;
    void Hide(bool animation) override;

    /// Dismisses the highlight of the leaderboard and achievements buttons, for good.
    void OnClickCancel(bool withSound);
    void UpdateLanguageButton(const std::string& displayingLanguage);
    static void PlayTutorial();
    static void PlayHelpCenter();
    static void SyncScoreToLeaderboard();

    // Hooks for a games service that needs steps of its own; this one needs none, and nothing calls them.
    static engine::Routine ShowAchievementsUI() { co_return; }
    static engine::Routine ShowLeaderboardUI() { co_return; }
    static engine::Routine AuthenticateAsync() { co_return; }
    /// Gives a picture's node its present size as its own.
    static void SetSizeSetting(engine::Node& image) { image.SetSizeDelta(image.Size()); }

    void Describe(engine::Fields& fields) override;

    /// The running game's board view; empty again once that game is gone.
    engine::Handle<ZoGameBoardUI> board;

private:
    void WireButtons();
    /// The bound board, or else that of the running game; null outside a game.
    ZoGameBoardUI* BindBoard();
    void RestoreHint(ZoGameBoardUI& view);
    void UpdateSwitches();
    void OnClickSound();
    void OnClickVibrate();
    void OnClickTutorial();
    void OnClickHelpCenter();
    void PrepareGamesService();

    engine::Handle<engine::Button> _btnClose;
    engine::Handle<engine::Button> _btnSound;
    engine::Handle<engine::Node> _gameObjectDisableSound;
    engine::Handle<engine::Button> _btnVibrate;
    engine::Handle<engine::Node> _gameObjectDisableVibrate;
    engine::Handle<engine::Button> _btnChangeLanguage;
    engine::Handle<engine::Label> _txtCurrentLanguage;
    engine::Handle<PanelChangeLanguage> _pnlChangeLanguage;
    engine::Handle<engine::Button> _btnTutorial;
    engine::Handle<engine::Button> _btnHelpCenter;
    engine::Handle<engine::Button> _btnFacebook;
    engine::Handle<engine::Button> _btnLeaderboard;
    engine::Handle<engine::Button> _btnAchievement;
    engine::Handle<engine::Button> _btnCancel;
    engine::Handle<AnnouncementHighlight> _highlight;
    engine::Handle<engine::Label> _txtVersion;
    engine::Handle<GadsmePosControl> _gadsmePosControl;
    std::vector<ZoBoardItemData> _hintHighlightedTiles;
};

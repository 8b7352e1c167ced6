#pragma once

#include "screens/dialogs/base_dialog.h"

/// Announces the leaderboard and the achievements. Its one button opens the settings, where they glow.
class DialogAchievementLeaderboardAnnouncement : public BaseDialog {
public:
    void Show(bool animation) override;
    void Describe(engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void TryNow();
    void OnSettingsHide();

    engine::Handle<engine::Button> _btnTryNow;
};

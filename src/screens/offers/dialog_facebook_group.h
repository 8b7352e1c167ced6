#pragma once

#include <vector>

#include "screens/dialogs/base_dialog.h"

/// Invites the player to the game's group on a social network. It decides itself whether it may show.
class DialogFacebookGroup : public BaseDialog {
public:
    static engine::Signal<>& OnHide();

    void Init() override;
    void Show(bool animation) override;
    void Hide(bool animation) override;

    void Describe(engine::Fields& fields) override;

protected:
    void OnEnable() override { _isOpenUrl = false; }
    void OnDisable() override { _isOpenUrl = false; }

private:
    void Answer(bool join);

    engine::Handle<engine::Button> _btnJoinFB;
    std::vector<engine::Handle<engine::Button>> _btnClose;
    /// A button has already answered during this opening.
    bool _isOpenUrl = false;
};

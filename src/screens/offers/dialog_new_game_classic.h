#pragma once

#include "screens/dialogs/base_dialog.h"

/// Confirms that a new classic game is to replace the saved one.
class DialogNewGameClassic : public BaseDialog {
public:
    void Describe(engine::Fields& fields) override;

    /// The caller sets it before showing.
    engine::Action OnClickNewGame;

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::Button> _btnNewGame;
    engine::Handle<engine::Button> _buttonCancel;
};

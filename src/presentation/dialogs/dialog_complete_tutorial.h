/*
 * Declares a dialog with two answers, each an action that is used up by the first tap on its
 * button.
 */
#pragma once

#include "presentation/common/engine_fwd.h"
#include "screens/dialogs/base_dialog.h"

/// Ends the tutorial: go on, or play it again. Either button destroys it.
class DialogCompleteTutorial : public BaseDialog {
public:
    void Setup(engine::Action continueAction, engine::Action restartAction);

    void Init() override;
    void Show(bool animation) override;
    void Hide(bool animation) override;
    void Describe(engine::Fields& fields) override;

private:
    // Takes the stored action by reference, as it has to empty the member and not a copy.
    void Answer(engine::Action& action);

    engine::Handle<engine::Button> _continueButton;
    engine::Handle<engine::Button> _restartButton;
    engine::Handle<engine::CanvasGroup> _shine;
    engine::Handle<engine::ClipPlayer> _shineEffect;
    engine::Action _continueAction;
    engine::Action _restartAction;
};

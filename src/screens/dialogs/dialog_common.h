#pragma once

#include <string>

#include "screens/dialogs/base_dialog.h"
#include "screens/ui_fwd.h"

/// A question with a yes and a no button, each running its action at most once.
class DialogCommon : public BaseDialog {
public:
    void Init() override;
    /// Without a `noAction` there is no no button. The caller then calls Show.
    void Setup(const std::string& header, const std::string& content, engine::Action yesAction,
               engine::Action noAction, const std::string& yesBtnTxt, const std::string& noBtnTxt);

    void Describe(engine::Fields& fields) override;

private:
    void Answer(engine::Action& action);

    engine::Handle<engine::Button> _btnYes;
    engine::Handle<engine::Button> _btnNo;
    engine::Handle<engine::Button> _btnClose;
    engine::Handle<engine::Label> _header;
    engine::Handle<engine::Label> _content;
    engine::Action _yesAction;
    engine::Action _noAction;
};

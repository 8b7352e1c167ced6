/*
 * Asks a question and runs the action that belongs to the answer. Init wires the buttons once, and
 * each Setup replaces the texts and both actions, so one instance can serve many questions. No and
 * close share the no action; when that is null, close just hides the dialog.
 */
#include "screens/dialogs/dialog_common.h"

#include "engine/layout/binding.h"
#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(DialogCommon);

void DialogCommon::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("btnYes", _btnYes)("btnNo", _btnNo)("btnClose", _btnClose)("_header", _header)("_content",
                                                                                          _content);
}

void DialogCommon::Init() {
    BaseDialog::Init();
    _btnYes->OnClick.Connect(*this, [this] { Answer(_yesAction); });
    _btnNo->OnClick.Connect(*this, [this] { Answer(_noAction); });
    _btnClose->OnClick.Connect(*this, [this] { Answer(_noAction); });
}

void DialogCommon::Setup(const std::string& header, const std::string& content, engine::Action yesAction,
                         engine::Action noAction, const std::string& yesBtnTxt, const std::string& noBtnTxt) {
    _header->SetText(header);
    _content->SetText(content);
    _yesAction = std::move(yesAction);
    _noAction = std::move(noAction);
    _btnNo->GetNode().SetActive(_noAction != nullptr);
    const bool rightToLeft = engine::Global<engine::Localization>().IsRightToLeft();
    const auto name = [rightToLeft](engine::Button& button, const std::string& text) {
        engine::Label& label = *button.GetNode().GetInChildren<engine::Label>(engine::Search::All);
        label.SetRightToLeft(rightToLeft);
        label.SetText(text);
    };
    name(*_btnYes, yesBtnTxt);
    name(*_btnNo, noBtnTxt);
}

void DialogCommon::Answer(engine::Action& action) {
    Hide(true);
    // The stored action is emptied before it runs, so a second tap finds nothing, and an action
    // that calls Setup on this dialog keeps the new actions it sets. Hiding comes first so that an
    // action may show the dialog again.
    if (const engine::Action once = std::exchange(action, nullptr)) once();
}

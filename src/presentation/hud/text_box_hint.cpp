/*
 * Shows and hides a tip bubble through its node's active flag, which also serves as the record of
 * whether it is showing, so a repeated Show realigns the text without restarting the fade.
 */
#include "presentation/hud/text_box_hint.h"

#include "core/text/text_direction.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace Kavrin {

REGISTER_COMPONENT(TextBoxHint);

void TextBoxHint::Describe(engine::Fields& fields) {
    fields("textHint", _textHint)("canvasGroup", _canvasGroup);
}

void TextBoxHint::Show() {
    AlignForLanguage(*_textHint);
    if (IsShowing()) return;
    GetNode().SetActive(true);
    _canvasGroup->SetAlpha(0);
    DOFade(1, 0.5f);
}

void TextBoxHint::Hide() {
    GetNode().SetActive(false);
}

bool TextBoxHint::IsShowing() const {
    return GetNode().IsActive();
}

void TextBoxHint::SetText(const std::string& text) {
    _textHint->SetText(text);
}

engine::Tween TextBoxHint::DOFade(float alpha, float duration) {
    // Two fades running on one group would fight over its alpha.
    engine::tween::Kill(*_canvasGroup);
    return engine::tween::Fade(*_canvasGroup, alpha, duration);
}

}  // namespace Kavrin
